/*
 * Pairs two strings fixed at build time, the version and the feed address.
 */
#include "Platform/Updates/UpdateSource.h"

UpdateSource UpdateSource::ofThisBuild()
{
    return {QString::fromUtf8(QUENLITH_VERSION), QUrl(QString::fromUtf8(QUENLITH_UPDATE_FEED))};
}
