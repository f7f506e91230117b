#pragma once
/// Object templates: the level designer's recipes for object trees.

#include <functional>
#include <string>

namespace sr {

class Object;

/// Builds a tree under a fresh root: components with their designer values, children, and the
/// root's own local placement. Instantiating runs `build`, places the root, then runs creation hooks.
struct ObjectTemplate {
    std::string name;
    std::function<void(Object& root)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

} // namespace sr
