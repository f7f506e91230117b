#pragma once
/// The connectivity check: while play runs (`playing` of the game manager), it asks the device
/// every 5 seconds of real time whether the internet can be reached. Without a connection it shows
/// its error panel and stops the game's time; once the connection is back it hides the panel and
/// lets time run again. While play is paused it neither checks nor touches the panel or the time.
///
/// The name is kept from the game's design; docs/glossary.md says what it means.

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace sr {
class Object;
}

namespace game {

class NeedInternet : public sr::Component {
public:
    /// Real seconds between checks while playing.
    static constexpr float kCheckEvery = 5.0f;

    sr::Ref<sr::Object> connectionErrorPanel; ///< designer: shown while there is no connection
    float timec = 0;                          ///< real seconds since the last check (docs/glossary.md)

    void CheckNetwork();

protected:
    void OnStart() override { CheckNetwork(); }
    void OnUpdate() override;

private:
    static bool Playing();
};

} // namespace game
