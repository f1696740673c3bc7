/*
 * Keeps the one pointer through which the application reaches the ECU, and puts a shared idle link
 * in its place while none is installed, so callers need no null test.
 */
#include "Application/EcuLink.h"

#include <utility>

namespace {

eEcuLink* g_installedLink = nullptr;

} // namespace

bool eEcuLink::checkFeatureFlags(unsigned exclusionMask, unsigned inclusionMask) const
{
    const unsigned features = featureByte();
    const unsigned excluded = exclusionMask & 0xFFU;
    const unsigned included = inclusionMask & 0xFFU;
    // An exclusion mask of 0 excludes nothing; without the first test it would match whatever the
    // features are.
    if (excluded != 0 && (features & excluded) == excluded)
        return false;
    return (features & included) == included;
}

eEcuLink& ecuLink()
{
    static eEcuLink unplugged;
    return g_installedLink ? *g_installedLink : unplugged;
}

eEcuLink* installEcuLink(eEcuLink* link)
{
    // Ownership stays with the caller: the replaced link is handed back, not deleted.
    return std::exchange(g_installedLink, link);
}
