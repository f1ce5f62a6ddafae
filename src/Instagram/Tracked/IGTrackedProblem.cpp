/*
 * Turns a problem met with a tracked account into words, into JSON and back. toJson writes an
 * object whose "kind" decides which other fields go with it, and fromJson uses the same name
 * tables to read it again. A plain string in place of the object goes to fromWords, which compares
 * it with the description of each known problem in each language and so recovers the kind and its
 * values.
 */
#include "Instagram/Tracked/IGTrackedProblem.h"

#include "Core/JsonReader.h"
#include "Core/JsonWriter.h"
#include "Core/Language.h"
#include "Instagram/Tracked/TrackedWords.h"

namespace {

using TrackedKind = IGTrackedError::Kind;
using DirectKind = IGDirectError::Kind;

// These names are what the stored JSON contains. Renaming one makes fromJson throw on data written
// before, and a kind left out of the table would be written with an empty name. earlierPatterns
// also goes through both tables.
constexpr std::array trackedKinds{
    std::pair{TrackedKind::tooBig, "tooBig"},         std::pair{TrackedKind::privateAccount, "privateAccount"},
    std::pair{TrackedKind::notFound, "notFound"},     std::pair{TrackedKind::dailyLimit, "dailyLimit"},
    std::pair{TrackedKind::ownAccount, "ownAccount"},
};

// No name may appear in both tables, or be "notSaved", "notRemoved" or "words": fromJson looks in
// trackedKinds first, then here, and only then tries those three.
constexpr std::array directKinds{
    std::pair{DirectKind::rateLimited, "rateLimited"},       std::pair{DirectKind::http, "http"},
    std::pair{DirectKind::badResponse, "badResponse"},       std::pair{DirectKind::notLoggedIn, "notLoggedIn"},
    std::pair{DirectKind::sessionExpired, "sessionExpired"}, std::pair{DirectKind::pageLoad, "pageLoad"},
    std::pair{DirectKind::webEngine, "webEngine"},
};

template <typename Kind, size_t count>
std::string_view nameOf(const std::array<std::pair<Kind, const char*>, count>& names, Kind kind)
{
    const auto found = std::ranges::find(names, kind, &std::pair<Kind, const char*>::first);
    return found == names.end() ? std::string_view() : std::string_view(found->second);
}

template <typename Kind, size_t count>
std::optional<Kind> kindNamed(const std::array<std::pair<Kind, const char*>, count>& names, std::string_view name)
{
    for (const auto& [kind, text] : names) {
        if (name == text)
            return kind;
    }
    return std::nullopt;
}

QString removalWords(const QString& reason)
{
    return localized(u"Could not stop tracking: %1", u"Não foi possível parar de acompanhar: %1").arg(reason);
}

/// Each problem that earlier versions could store, with markers where its own values went.
struct Pattern {
    // Its description, with markers in place of the values, is the text to match against. make
    // receives what stood at the markers, in the order of the text.
    IGTrackedProblem sample;
    std::function<IGTrackedProblem(const QStringList& values)> make;
};

QList<Pattern> earlierPatterns()
{
    using namespace TrackedWords;
    QList<Pattern> patterns;
    for (const auto& [kind, name] : trackedKinds) {
        if (kind == TrackedKind::tooBig) {
            // The count was written with the system's grouping, so digitsOf takes the digits out
            // before the problem is rebuilt.
            patterns.append({IGTrackedError::tooBig(number), [](const QStringList& values) {
                                 return IGTrackedProblem(IGTrackedError::tooBig(digitsOf(values.value(0))));
                             }});
        } else {
            patterns.append(
                {IGTrackedError{kind}, [kind](const QStringList&) { return IGTrackedProblem(IGTrackedError{kind}); }});
        }
    }
    for (const auto& [kind, name] : directKinds) {
        // Only http carries a status, and it comes before the message: the values "500" and "Oops"
        // give status 500 and text "Oops". For the other kinds the first value is the text;
        // value() gives an empty string where the wording has none.
        patterns.append({IGDirectError{kind, text(), number}, [kind](const QStringList& values) {
                             const bool hasStatus = kind == DirectKind::http;
                             return IGTrackedProblem(IGDirectError{kind, values.value(hasStatus ? 1 : 0),
                                                                   hasStatus ? values.value(0).toInt() : 0});
                         }});
    }
    // NotSaved has no pattern: its description is the bare reason, with no fixed words to
    // recognise it by. Such a text comes back as Words.
    patterns.append({IGTrackedProblem::NotRemoved{text()}, [](const QStringList& values) {
                         return IGTrackedProblem(IGTrackedProblem::NotRemoved{values.value(0)});
                     }});
    return patterns;
}

} // namespace

IGTrackedProblem IGTrackedProblem::of(const TrackedFailure& failure)
{
    if (const auto* error = failure.direct())
        return *error;
    if (const auto* error = failure.tracked())
        return *error;
    // What is neither a direct nor a tracked error has to hold text here, as std::get throws on
    // any other alternative.
    return NotSaved{std::get<QString>(failure.reason)};
}

IGTrackedProblem IGTrackedProblem::fromWords(const QString& text)
{
    // Built once, at the first call. The descriptions are made anew for each comparison, since
    // they depend on the language.
    static const QList<Pattern> patterns = earlierPatterns();
    for (const Pattern& pattern : patterns) {
        // The text may have been stored under another interface language than today's, so each one
        // is tried. The first match wins, which makes the order of the patterns count.
        for (const IGLanguage language : allCases<IGLanguage>()) {
            const QString description = spokenIn(language, [&pattern] { return pattern.sample.description(); });
            if (const auto values = TrackedWords::match(description, text))
                return pattern.make(*values);
        }
    }
    // An unrecognised text is kept word for word, so the user still sees what was stored.
    return Words{text};
}

QString IGTrackedProblem::description() const
{
    // The last branch is for Words. A new alternative without a text member would not compile
    // until it gets a branch of its own.
    return std::visit(
        [](const auto& problem) -> QString {
            using Problem = std::decay_t<decltype(problem)>;
            if constexpr (std::is_same_v<Problem, IGTrackedError> || std::is_same_v<Problem, IGDirectError>)
                return problem.errorDescription();
            else if constexpr (std::is_same_v<Problem, NotSaved>)
                return problem.reason;
            else if constexpr (std::is_same_v<Problem, NotRemoved>)
                return removalWords(problem.reason);
            else
                return problem.text;
        },
        what);
}

// Each branch writes its keys in alphabetical order, which is why "count" precedes "kind". An http
// error gives kind, status and text.
void toJson(JsonWriter& json, const IGTrackedProblem& problem)
{
    json.beginObject();
    if (const auto* error = std::get_if<IGTrackedError>(&problem.what)) {
        if (error->kind == TrackedKind::tooBig)
            json.field("count", error->count);
        json.key("kind");
        json.utf8String(nameOf(trackedKinds, error->kind));
    } else if (const auto* error = std::get_if<IGDirectError>(&problem.what)) {
        json.key("kind");
        json.utf8String(nameOf(directKinds, error->kind));
        if (error->kind == DirectKind::http)
            json.field("status", error->status);
        // An empty text is left out; fromJson puts an empty string back in its place.
        if (!error->text.isEmpty())
            json.field("text", error->text);
    } else if (const auto* notSaved = std::get_if<IGTrackedProblem::NotSaved>(&problem.what)) {
        json.key("kind");
        json.utf8String("notSaved");
        json.field("text", notSaved->reason);
    } else if (const auto* notRemoved = std::get_if<IGTrackedProblem::NotRemoved>(&problem.what)) {
        json.key("kind");
        json.utf8String("notRemoved");
        json.field("text", notRemoved->reason);
    } else {
        json.key("kind");
        json.utf8String("words");
        json.field("text", std::get<IGTrackedProblem::Words>(problem.what).text);
    }
    json.endObject();
}

void fromJson(JsonValue json, IGTrackedProblem& problem)
{
    if (json.type() == JsonValue::Type::string) {
        problem = IGTrackedProblem::fromWords(json.string());
        return;
    }
    QString kind;
    std::optional<QString> text;
    json.read("kind", kind);
    // Read as optional because toJson does not write it for every problem.
    json.read("text", text);
    const std::string name = kind.toStdString();
    if (const auto tracked = kindNamed(trackedKinds, name)) {
        IGTrackedError error{*tracked};
        // For the other tracked kinds toJson writes no count, and the field keeps its default of
        // 0.
        if (error.kind == TrackedKind::tooBig)
            json.read("count", error.count);
        problem = error;
    } else if (const auto direct = kindNamed(directKinds, name)) {
        IGDirectError error{*direct, text.value_or(QString())};
        if (error.kind == DirectKind::http)
            json.read("status", error.status);
        problem = error;
    } else if (kind == u"notSaved") {
        problem = IGTrackedProblem::NotSaved{text.value_or(QString())};
    } else if (kind == u"notRemoved") {
        problem = IGTrackedProblem::NotRemoved{text.value_or(QString())};
    } else if (kind == u"words") {
        problem = IGTrackedProblem::Words{text.value_or(QString())};
    } else {
        // An unknown kind is refused rather than turned into some other problem, and `problem`
        // keeps its earlier value.
        throw JsonError("unknown problem");
    }
}
