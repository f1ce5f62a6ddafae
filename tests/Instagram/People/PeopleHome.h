#pragma once

#include "Core/IGDiskWriter.h"
#include "Core/IGScroll.h"
#include "Core/JsonReader.h"
#include "Core/SettingsKeys.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Platform/HttpClient.h"
#include "support/Service/StandInService.h"
#include "support/TestHome.h"

/// A profile directory over a data folder of its own, with photos served by the stand-in service.
struct PeopleHome : TestHome {
    /// The prefetch is off, so that only the photos that a test asks for are downloaded.
    PeopleHome()
    {
        settings.set(Keys::igPrefetchAvatars, false);
        start();
    }

    /// Starts the directory again, as at a launch. The old one quits in order first.
    void start()
    {
        directory.reset();
        writer.flush();
        directory.emplace(paths, settings, clock, random, http, writer, scroll);
        QObject::connect(&*directory, &IGProfileDirectory::changed, [this] { ++signals_; });
    }

    IGProfile profile(const QString& username, const std::function<void(IGProfile&)>& fill = {}) const
    {
        IGProfile record{.username = username, .firstSeen = clock.now(), .lastSeen = clock.now()};
        if (fill)
            fill(record);
        return record;
    }

    /// A generated JPEG of the stand-in service; `seed` picks the picture.
    QString photoUrl(const QString& seed) const
    {
        return standIn.address().url(u"/photos/s150x150/%1.jpg"_s.arg(seed)).toString();
    }

    /// An address that only the answers given to `standIn.script` reply to.
    QString scriptedUrl(const QString& name) const
    {
        return standIn.address().url(u"/scripted/%1.jpg"_s.arg(name)).toString();
    }

    IGProfile withPhoto(const QString& username, const QString& url)
    {
        return profile(username, [url](IGProfile& p) { p.picURL = url; });
    }

    QString profilesPath() const { return paths.file(u"profiles.json"_s); }
    QString photoPath(const QString& username) const { return paths.file(u"avatars/"_s + username + u".jpg"_s); }

    /// The profiles on disk once the writer has caught up.
    IGProfileTable saved()
    {
        writer.flush();
        return *Json::decode<IGProfileTable>(readFile(profilesPath()));
    }

    QImage fetch(const QString& username) { return clock.await(directory->fetchAvatar(username, {})); }
    QImage load(const QString& username) { return clock.await(directory->loadImage(username, {})); }

    StandInService standIn{clock};
    IGDiskWriter writer;
    HttpClient http{clock};
    IGScroll scroll{clock};
    std::optional<IGProfileDirectory> directory;
    int signals_ = 0;
};
