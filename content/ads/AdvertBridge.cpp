/*
 * Wraps the bridge component in a named template, whose builder adds it to the root.
 */
#include "content/ads/AdvertBridge.hpp"

#include "ads/BrenvikSDKDemo.hpp"
#include "engine/core/Object.hpp"

namespace content::ads {

sr::ObjectTemplate AdvertBridgeTemplate() {
    return {"AdvertBridge", [](sr::Object& root) { root.AddComponent<game::BrenvikSDKDemo>(); }};
}

} // namespace content::ads
