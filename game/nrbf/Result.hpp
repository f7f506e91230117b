#pragma once
/// The outcome of writing or reading a message: the engine's one result shape, whose error names
/// what is wrong (e.g. "byte 412: truncated: member 'coins' needs 4 bytes, 2 remain").

#include "engine/core/Result.hpp"

namespace game::nrbf {

using sr::Error;
using sr::Result;

} // namespace game::nrbf
