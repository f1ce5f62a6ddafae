/*
 * Builds the id at compile time from the string literal QUENLITH_APP_ID.
 */
#include "Platform/ApplicationId.h"

QString applicationId()
{
    return QStringLiteral(QUENLITH_APP_ID);
}
