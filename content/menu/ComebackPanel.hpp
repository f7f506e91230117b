#pragma once
/// The comeback reward's panel on the main panel, above the buttons: the gift, its 50 coins and
/// the countdown to it.

namespace sr {
class Object;
}

namespace content::menu {

void BuildComebackPanel(sr::Object& mainPanel);

} // namespace content::menu
