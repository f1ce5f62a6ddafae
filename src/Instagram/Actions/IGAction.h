#pragma once

#include "Core/RawValue.h"
#include "Instagram/Actions/IGActionError.h"
#include "Platform/Time.h"

#include <variant>

enum class IGActionKind { follow, unfollow };

constexpr auto rawValues(IGActionKind)
{
    return std::array{u"follow", u"unfollow"};
}

/// An action that waits in the queue, or is being performed.
struct IGActionItem {
    QString username;
    IGActionKind kind{};
    Instant addedAt{};
    /// Attempts that ended in an error before anything was clicked.
    int attempts = 0;
    std::optional<IGActionProblem> lastError{};
    /// The assistant's operation that asked for it.
    std::optional<QString> mcpOperationID{};
    /// Saved before an attempt for an assistant, so that an interrupted one is never repeated.
    bool mcpStarted = false;

    static void storedFields(auto& self, auto& field)
    {
        field("addedAt", self.addedAt);
        field("attempts", self.attempts);
        field("kind", self.kind);
        field("lastError", self.lastError);
        field("mcpOperationID", self.mcpOperationID);
        field.orDefault("mcpStarted", self.mcpStarted);
        field("username", self.username);
    }
};

/// The last action performed on an account.
struct IGActionDone {
    IGActionKind kind{};
    Instant at{};

    static void storedFields(auto& self, auto& field)
    {
        field("at", self.at);
        field("kind", self.kind);
    }
};

/// An action that the queue gave up on.
struct IGActionFailure {
    IGActionProblem problem;
    /// What a retry should ask for. None when the file does not tell.
    std::optional<IGActionKind> kind;
};

/// Where one account stands with the queue.
namespace IGActionStatus {

struct Running {};

struct Queued {
    /// Counted from 1.
    int position = 0;
};

using Any = std::variant<Running, Queued, IGActionFailure, IGActionDone>;

} // namespace IGActionStatus

struct IGActionState {
    enum class Phase { waiting, cooling, dailyLimit, idle, running, paused, needsLogin };

    Phase phase = Phase::idle;
    /// The end of `waiting`, `cooling` and `dailyLimit`.
    std::optional<Instant> until{};

    bool operator==(const IGActionState&) const = default;
};

/// The words that assistants are told.
constexpr auto rawValues(IGActionState::Phase)
{
    return std::array{u"waiting", u"cooling", u"daily_limit", u"idle", u"running", u"paused", u"needs_login"};
}
