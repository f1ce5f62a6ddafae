#pragma once

#include "Core/IGDiskWriter.h"
#include "Core/IGScroll.h"
#include "Core/SettingsKeys.h"
#include "Instagram/Journal/IGMCPJournal.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Instagram/Tracked/IGTrackedSync.h"
#include "Platform/HttpClient.h"
#include "support/Service/WebTest.h"

/// A tracked-accounts engine over real pages in a logged-in session on the stand-in service.
struct TrackedTest : WebTest {
    TrackedTest() { settings.set(Keys::igOwnUsername, u"me.myself"_s); }

    IGTrackedSync& make(bool automatic = false, IGTrackedSync::Executor executor = {})
    {
        construct(automatic, std::move(executor));
        clock.await(engine->whenLoaded({}));
        return *engine;
    }

    /// Without waiting for the account files.
    void construct(bool automatic = false, IGTrackedSync::Executor executor = {})
    {
        engine.reset();
        engine =
            std::make_unique<IGTrackedSync>(TrackedContext{clock, random, settings, log, directory, journal, web},
                                            folder(), automatic, IGTrackedSync::OwnUsername(), std::move(executor));
    }

    QString folder() const { return paths.file(u"tracked"_s); }

    /// Registers the handle and gives its id.
    QString track(const QString& handle, bool followers = false)
    {
        const auto prepared = engine->prepareRegistration(handle, followers);
        if (!prepared || prepared->existing)
            throw std::runtime_error("could not register");
        const QString id = prepared->account.id;
        if (!engine->registerAccount(prepared->account, false))
            throw std::runtime_error("could not save");
        return id;
    }

    /// Asks for a read and lets it run to its end.
    const IGTrackedAccount& read(const QString& id)
    {
        engine->checkNow(id);
        if (!clock.runUntil([this] { return !engine->runningID(); }))
            throw std::runtime_error("the read did not end");
        return *engine->account(id);
    }

    /// A pending check that an assistant asked for.
    QString askForCheck(const QString& id)
    {
        const IGMCPOperation operation =
            IGMCPOperation::make(IGMCPOperation::Kind::tracked, id, IGMCPStatus::queued, clock.now());
        if (!journal.record(IGMCPActivity{.at = clock.now(), .tool = u"check_tracked_account"_s}, operation))
            throw std::runtime_error("could not record");
        return operation.id;
    }

    HttpClient http{clock};
    IGDiskWriter writer;
    IGScroll scroll{clock};
    IGProfileDirectory directory{paths, settings, clock, random, http, writer, scroll};
    IGMCPJournal journal{paths, clock};
    std::unique_ptr<IGTrackedSync> engine;
};
