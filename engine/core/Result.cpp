/*
 * A non-null error means a failed result's value was taken; null means the reverse.
 */
#include "engine/core/Result.hpp"

#include "engine/core/Fatal.hpp"

namespace sr::detail {

void WrongSideOfResult(const Error* error) {
    if (error) Fatal("the value of a failed result was taken; it failed with: " + error->message);
    Fatal("the error of a result that succeeded was taken");
}

} // namespace sr::detail
