/*
 * Turns the reasons a follow or unfollow failed into sentences in the current language, and stores
 * them as JSON. A known error is saved by its raw name and worded only when it is shown; other
 * text is saved under the kind `words`. Reading also takes a bare string, which is matched against
 * the sentences to recover the error behind it.
 */
#include "Instagram/Actions/IGActionError.h"

#include "Core/JsonReader.h"
#include "Core/JsonWriter.h"
#include "Core/Language.h"

QString IGActionError::message() const
{
    switch (kind) {
    case Kind::profileNotOpened: return localized(u"Could not open the profile.", u"Não consegui abrir o perfil.");
    case Kind::buttonNotFound: return localized(u"Follow button not found.", u"Não achei o botão de seguir.");
    case Kind::notConfirmed: return localized(u"Could not confirm the action.", u"Não consegui confirmar a ação.");
    case Kind::blocked: return localized(u"Instagram blocked the action.", u"O Instagram barrou a ação.");
    case Kind::login:
        return localized(u"Session expired. Log in to Instagram again.",
                         u"Sessão expirada. Entre no Instagram de novo.");
    }
    Q_UNREACHABLE();
}

IGActionProblem IGActionProblem::fromWords(const QString& text)
{
    // Each error is worded in each language and compared whole, so "Não achei o botão de seguir."
    // gives `buttonNotFound` even while the current language is English. Text that differs in any
    // character stays as `Words`.
    for (const IGActionError::Kind kind : allCases<IGActionError::Kind>()) {
        for (const IGLanguage language : allCases<IGLanguage>()) {
            if (spokenIn(language, [kind] { return IGActionError{kind}.message(); }) == text)
                return IGActionError{kind};
        }
    }
    return Words{text};
}

QString IGActionProblem::description() const
{
    if (const auto* error = std::get_if<IGActionError>(&what))
        return error->message();
    return std::get<Words>(what).text;
}

void toJson(JsonWriter& json, const IGActionProblem& problem)
{
    json.beginObject();
    if (const auto* error = std::get_if<IGActionError>(&problem.what)) {
        json.field("kind", error->kind);
    } else {
        json.key("kind");
        json.utf8String("words");
        json.field("text", std::get<IGActionProblem::Words>(problem.what).text);
    }
    json.endObject();
}

void fromJson(JsonValue json, IGActionProblem& problem)
{
    if (json.type() == JsonValue::Type::string) {
        problem = IGActionProblem::fromWords(json.string());
        return;
    }
    QString kind;
    json.read("kind", kind);
    if (kind == u"words") {
        QString text;
        json.read("text", text);
        problem = IGActionProblem::Words{text};
    } else if (const auto error = fromRawValue<IGActionError::Kind>(kind)) {
        problem = IGActionError{*error};
    } else {
        // Neither `words` nor the raw name of an error: `problem` keeps the value it had.
        throw JsonError("unknown problem");
    }
}
