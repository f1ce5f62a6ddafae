/*
 * Builds a new operation whose two timestamps start out equal, with its result, accounts and scope
 * left empty.
 */
#include "Instagram/Journal/IGMCPRecords.h"

#include "Core/JsonReader.h"
#include "Core/JsonWriter.h"
#include "Instagram/History/IGImportScope.h"

IGMCPOperation IGMCPOperation::make(Kind kind, const QString& target, IGMCPStatus status, Instant now)
{
    return {.id = uuidString(QUuid::createUuid()),
            .kind = kind,
            .target = target,
            .createdAt = now,
            .updatedAt = now,
            .status = status};
}
