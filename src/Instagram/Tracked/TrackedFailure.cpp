/*
 * Words a failure by the alternative it holds; with both error types ruled out, the plain text
 * remains.
 */
#include "Instagram/Tracked/TrackedFailure.h"

QString TrackedFailure::description() const
{
    if (const auto* error = direct())
        return error->errorDescription();
    if (const auto* error = tracked())
        return error->errorDescription();
    return std::get<QString>(reason);
}
