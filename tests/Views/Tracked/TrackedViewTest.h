#pragma once

#include "Instagram/Tracked/IGTrackedSync.h"
#include "Instagram/Tracked/TrackedFolder.h"
#include "support/App/TestApp.h"

/// The application with scheduled reads off, so that nothing is read unless a test asks.
struct TrackedViewTest : AppTest {
    TrackedViewTest() { writeFile(paths.settingsFile, R"({"igTrackedAutomatic":false})"); }

    template <typename Model>
    std::unique_ptr<Model> make()
    {
        (void)tracked();
        auto model = std::make_unique<Model>();
        model->attach(services());
        return model;
    }

    /// Lays out an account file before the application starts.
    void store(IGTrackedAccount account)
    {
        if (!TrackedFolder(paths.file(u"tracked"_s)).save(account))
            throw std::runtime_error("could not write");
    }

    /// Once its files are read.
    IGTrackedSync& tracked()
    {
        clock.await(services().tracked.whenLoaded({}));
        return services().tracked;
    }
};
