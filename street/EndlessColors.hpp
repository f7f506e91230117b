#pragma once
/// The arcade street's colour table: the camera's background and the fog of each arcade part,
/// part n at index n - 1. The arcade run manager reads it; it has no operations.

#include "engine/core/Component.hpp"
#include "engine/render/Color.hpp"

#include <vector>

namespace game {

class EndlessColors : public sr::Component {
public:
    std::vector<sr::Color> camColors; ///< designer: camera background of part n at n - 1
    std::vector<sr::Color> fogColors; ///< designer: fog colour of part n at n - 1
};

} // namespace game
