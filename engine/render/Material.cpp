/*
 * Keeps the two built-in colours in fields of their own and other names in a list searched from
 * the front. SetColor overwrites a match before it would append, so a name occurs there at most
 * once.
 */
#include "engine/render/Material.hpp"

namespace sr {

void Material::SetColor(std::string_view name, Color color) {
    if (name == kBaseColor) {
        base_ = color;
        return;
    }
    if (name == kEmissionColor) {
        emission_ = color;
        return;
    }
    for (auto& [n, c] : others_)
        if (n == name) {
            c = color;
            return;
        }
    others_.emplace_back(std::string(name), color);
}

Color Material::GetColor(std::string_view name) const {
    if (name == kBaseColor) return base_;
    if (name == kEmissionColor) return emission_;
    for (const auto& [n, c] : others_)
        if (n == name) return c;
    // A property set to clear returns the same value; HasColor tells the two apart.
    return Color::Clear();
}

bool Material::HasColor(std::string_view name) const {
    if (name == kBaseColor || name == kEmissionColor) return true;
    for (const auto& entry : others_)
        if (entry.first == name) return true;
    return false;
}

} // namespace sr
