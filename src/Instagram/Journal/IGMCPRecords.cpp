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

void toJson(JsonWriter& json, const IGMCPAdmission& admission)
{
    json.beginObject();
    json.field("admission", admission.admission);
    json.field("status", admission.status);
    json.field("username", admission.username);
    json.endObject();
}

void fromJson(JsonValue json, IGMCPAdmission& admission)
{
    json.read("admission", admission.admission);
    json.read("status", admission.status);
    json.read("username", admission.username);
}

void toJson(JsonWriter& json, const IGMCPOperation& operation)
{
    json.beginObject();
    json.field("accounts", operation.accounts);
    json.field("createdAt", operation.createdAt);
    json.field("id", operation.id);
    json.field("kind", operation.kind);
    json.field("result", operation.result);
    json.field("scope", operation.scope);
    json.field("status", operation.status);
    json.field("target", operation.target);
    json.field("updatedAt", operation.updatedAt);
    json.endObject();
}

void fromJson(JsonValue json, IGMCPOperation& operation)
{
    json.read("accounts", operation.accounts);
    json.read("createdAt", operation.createdAt);
    json.read("id", operation.id);
    json.read("kind", operation.kind);
    json.read("result", operation.result);
    json.read("scope", operation.scope);
    json.read("status", operation.status);
    json.read("target", operation.target);
    json.read("updatedAt", operation.updatedAt);
}

void toJson(JsonWriter& json, const IGMCPActivity& entry)
{
    json.beginObject();
    json.field("at", entry.at);
    json.field("client", entry.client);
    json.field("id", entry.id);
    json.field("operationID", entry.operationID);
    json.field("result", entry.result);
    json.field("status", entry.status);
    json.field("target", entry.target);
    json.field("tool", entry.tool);
    json.endObject();
}

void fromJson(JsonValue json, IGMCPActivity& entry)
{
    json.read("at", entry.at);
    json.read("client", entry.client);
    json.read("id", entry.id);
    json.read("operationID", entry.operationID);
    json.read("result", entry.result);
    json.read("status", entry.status);
    json.read("target", entry.target);
    json.read("tool", entry.tool);
}

void toJson(JsonWriter& json, const IGMCPRequest& request)
{
    json.beginObject();
    json.field("arguments", request.arguments);
    json.field("operationID", request.operationID);
    json.endObject();
}

void fromJson(JsonValue json, IGMCPRequest& request)
{
    json.read("arguments", request.arguments);
    json.read("operationID", request.operationID);
}

void toJson(JsonWriter& json, const IGMCPJournalFile& file)
{
    json.beginObject();
    json.field("activity", file.activity);
    json.field("operations", file.operations);
    json.field("requests", file.requests);
    json.endObject();
}

void fromJson(JsonValue json, IGMCPJournalFile& file)
{
    json.read("activity", file.activity);
    json.read("operations", file.operations);
    json.read("requests", file.requests);
}
