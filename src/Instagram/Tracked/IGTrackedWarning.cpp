#include "Instagram/Tracked/IGTrackedWarning.h"

#include "Core/JsonReader.h"
#include "Core/JsonWriter.h"
#include "Core/Language.h"
#include "Instagram/Tracked/IGTrackedError.h"
#include "Instagram/Tracked/TrackedWords.h"

namespace {

QString wholeWarning(const QString& gaps)
{
    return localized(u"Incomplete read (%1).", u"Leitura incompleta (%1).").arg(gaps);
}

/// Each gap that earlier versions could store, with markers where its numbers went, and how to make it again.
std::optional<IGTrackedWarning::Gap> gapFromWords(const QString& text)
{
    using Gap = IGTrackedWarning::Gap;
    const std::array<std::pair<Gap, std::function<Gap(const QStringList&)>>, 3> patterns{{
        {Gap::aboveLimit(), [](const QStringList&) { return Gap::aboveLimit(); }},
        {Gap::incomplete(false, TrackedWords::number, TrackedWords::number),
         [](const QStringList& values) {
             return Gap::incomplete(false, TrackedWords::digitsOf(values.value(0)),
                                    TrackedWords::digitsOf(values.value(1)));
         }},
        {Gap::incomplete(true, TrackedWords::number, TrackedWords::number),
         [](const QStringList& values) {
             return Gap::incomplete(true, TrackedWords::digitsOf(values.value(0)),
                                    TrackedWords::digitsOf(values.value(1)));
         }},
    }};
    for (const auto& [sample, make] : patterns) {
        for (const IGLanguage language : allCases<IGLanguage>()) {
            const QString description = spokenIn(language, [&sample] { return sample.description(); });
            if (const auto values = TrackedWords::match(description, text))
                return make(*values);
        }
    }
    return std::nullopt;
}

} // namespace

QString IGTrackedWarning::Gap::description() const
{
    if (!read)
        return localized(u"followers: above limit of %1", u"seguidores: acima do limite de %1")
            .arg(systemGrouped(IGTrackedError::listLimit));
    const QString list = isFollowers ? localized(u"followers", u"seguidores") : localized(u"following", u"seguindo");
    return u"%1: %2"_s.arg(list,
                           localized(u"%1 of %2", u"%1 de %2").arg(systemGrouped(*read), systemGrouped(expected)));
}

QString IGTrackedWarning::description() const
{
    if (words)
        return *words;
    QStringList parts;
    for (const Gap& gap : gaps)
        parts.append(gap.description());
    return wholeWarning(parts.join(u", "_s));
}

IGTrackedWarning IGTrackedWarning::fromWords(const QString& text)
{
    for (const IGLanguage language : allCases<IGLanguage>()) {
        const auto inside =
            TrackedWords::match(spokenIn(language, [] { return wholeWarning(TrackedWords::text()); }), text);
        if (!inside)
            continue;
        IGTrackedWarning warning;
        for (const QString& part : inside->value(0).split(u", "_s)) {
            const std::optional<Gap> gap = gapFromWords(part);
            if (!gap)
                return {.words = text};
            warning.gaps.append(*gap);
        }
        return warning;
    }
    return {.words = text};
}

void toJson(JsonWriter& json, const IGTrackedWarning::Gap& gap)
{
    json.beginObject();
    if (gap.read)
        json.field("expected", gap.expected);
    json.key("list");
    json.utf8String(gap.isFollowers ? "followers" : "following");
    json.field("read", gap.read);
    json.endObject();
}

void fromJson(JsonValue json, IGTrackedWarning::Gap& gap)
{
    QString list;
    json.read("list", list);
    if (list != u"followers" && list != u"following")
        throw JsonError("unknown list");
    gap.isFollowers = list == u"followers";
    json.read("read", gap.read);
    std::optional<int> expected;
    json.read("expected", expected);
    gap.expected = expected.value_or(0);
}

void toJson(JsonWriter& json, const IGTrackedWarning& warning)
{
    json.beginObject();
    if (warning.words) {
        json.field("words", *warning.words);
    } else {
        json.field("gaps", warning.gaps);
    }
    json.endObject();
}

void fromJson(JsonValue json, IGTrackedWarning& warning)
{
    if (json.type() == JsonValue::Type::string) {
        warning = IGTrackedWarning::fromWords(json.string());
        return;
    }
    warning = {};
    json.read("words", warning.words);
    if (!warning.words)
        json.read("gaps", warning.gaps);
}
