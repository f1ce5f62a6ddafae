#pragma once

#include "Instagram/History/IGImportScope.h"
#include "Instagram/Journal/IGMCPClient.h"
#include "Instagram/Journal/IGMCPStatus.h"
#include "Platform/Time.h"

#include <QHash>
#include <QJsonValue>
#include <QUuid>

/// The decision on one account of an actions operation, and that account's progress.
struct IGMCPAdmission {
    QString username;
    /// "accepted", "already_queued", "opposite_action_pending" or "already_running".
    QString admission;
    IGMCPStatus status = IGMCPStatus::queued;

    bool operator==(const IGMCPAdmission&) const = default;

    static void storedFields(auto& self, auto& field)
    {
        field("admission", self.admission);
        field("status", self.status);
        field("username", self.username);
    }
};

/// One long-running piece of work that an assistant started.
struct IGMCPOperation {
    enum class Kind { actions, sync, tracked };

    QString id;
    Kind kind = Kind::actions;
    QString target;
    Instant createdAt;
    Instant updatedAt;
    IGMCPStatus status = IGMCPStatus::queued;
    std::optional<QString> result = {};
    /// Actions only.
    std::optional<QList<IGMCPAdmission>> accounts = {};
    /// Syncs only.
    std::optional<IGImportScope> scope = {};

    /// A new operation with a random id.
    static IGMCPOperation make(Kind kind, const QString& target, IGMCPStatus status, Instant now);

    bool operator==(const IGMCPOperation&) const = default;

    static void storedFields(auto& self, auto& field)
    {
        field("accounts", self.accounts);
        field("createdAt", self.createdAt);
        field("id", self.id);
        field("kind", self.kind);
        field("result", self.result);
        field("scope", self.scope);
        field("status", self.status);
        field("target", self.target);
        field("updatedAt", self.updatedAt);
    }
};

constexpr auto rawValues(IGMCPOperation::Kind)
{
    return std::array{u"actions", u"sync", u"tracked"};
}

/// One handled tool call.
struct IGMCPActivity {
    QUuid id = QUuid::createUuid();
    Instant at;
    IGMCPClient client = IGMCPClient::claude;
    QString tool;
    std::optional<QString> target = {};
    /// The operation that the call started or joined. While the entry is pending it follows that operation.
    std::optional<QString> operationID = {};
    IGMCPStatus status = IGMCPStatus::completed;
    QString result = {};

    bool operator==(const IGMCPActivity&) const = default;

    static void storedFields(auto& self, auto& field)
    {
        field("at", self.at);
        field("client", self.client);
        field("id", self.id);
        field("operationID", self.operationID);
        field("result", self.result);
        field("status", self.status);
        field("target", self.target);
        field("tool", self.tool);
    }
};

/// What is kept of an idempotency key.
struct IGMCPRequest {
    QJsonValue arguments;
    QString operationID;

    static void storedFields(auto& self, auto& field)
    {
        field("arguments", self.arguments);
        field("operationID", self.operationID);
    }
};

struct IGMCPJournalFile {
    /// By id. Never pruned.
    QHash<QString, IGMCPOperation> operations;
    /// By the client and the digest of its key. Never pruned.
    QHash<QString, IGMCPRequest> requests;
    /// Oldest first.
    QList<IGMCPActivity> activity;

    static void storedFields(auto& self, auto& field)
    {
        field("activity", self.activity);
        field("operations", self.operations);
        field("requests", self.requests);
    }
};
