#pragma once
/// A renderer's material: a shading kind and named colour properties.

#include "engine/render/Color.hpp"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sr {

enum class Shading {
    /// Base colour times (ambient light + the directional light on the surface).
    Lit,
    /// Base colour as it is; for bright signs, effects and tests.
    Unlit,
};

class Material {
public:
    /// The main colour; multiplies the mesh's vertex colours. Alpha below 1 draws see-through.
    static constexpr std::string_view kBaseColor = "_BaseColor";
    /// Added on top of the shaded colour whatever the light (fog still covers it). Default black.
    static constexpr std::string_view kEmissionColor = "_EmissionColor";

    explicit Material(Color baseColor = Color::White(), Shading kind = Shading::Lit)
        : shading(kind), base_(baseColor) {}

    Shading shading = Shading::Lit;

    /// Sets a named colour property; names other than the two above are kept for game code.
    void SetColor(std::string_view name, Color color);
    /// The named colour, or transparent black when the material has no such property.
    Color GetColor(std::string_view name) const;
    bool HasColor(std::string_view name) const;

    Color BaseColor() const { return base_; }
    Color EmissionColor() const { return emission_; }

private:
    Color base_;
    Color emission_ = Color::Black();
    std::vector<std::pair<std::string, Color>> others_;
};

} // namespace sr
