#pragma once

#include "Instagram/History/IGSnapshot.h"

/// How fast a download asks the service.
enum class IGImportPace { fast, standard, relaxed };

constexpr auto rawValues(IGImportPace)
{
    return std::array{u"fast", u"standard", u"relaxed"};
}

QString titleOf(IGImportPace pace);
QString detailOf(IGImportPace pace);

/// Where an import comes from: a download through the session, or the service's data export.
enum class IGImportSource { api, files };

constexpr auto rawValues(IGImportSource)
{
    return std::array{u"api", u"files"};
}

QString titleOf(IGImportSource source);
QString subtitleOf(IGImportSource source);

/// The options of one import or download. The user's own come from `IGSyncDefaults::savedOptions`.
struct IGImportOptions {
    IGImportScope scope = IGImportScope::both;
    IGImportPace pace = IGImportPace::standard;
    int pageSize = 12;
    int longPauseEvery = 10;
    int maxRetries = 3;
    bool skipDuplicates = true;
    std::optional<Instant> customDate;
    QString name;

    /// The snapshot under the custom date, the name and `id`, each if there is one.
    IGSnapshot applying(IGSnapshot snapshot, std::optional<QUuid> id = {}) const;

    bool operator==(const IGImportOptions&) const = default;

    static void storedFields(auto& self, auto& field)
    {
        field("customDate", self.customDate);
        field("longPauseEvery", self.longPauseEvery);
        field("maxRetries", self.maxRetries);
        field("name", self.name);
        field("pace", self.pace);
        field("pageSize", self.pageSize);
        field("scope", self.scope);
        field("skipDuplicates", self.skipDuplicates);
    }
};

/// What was read from chosen export files, before it is imported.
struct IGImportPreview {
    QList<IGSnapshot> snapshots;
    /// One text for each item that failed.
    QStringList errors;

    /// The lengths of the captured lists, added up.
    int followers() const;
    int following() const;
};
