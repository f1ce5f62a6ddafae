#include "Instagram/Lookup/Html.h"

#include "Platform/Literals.h"

#include <QRegularExpression>

namespace {

std::optional<char32_t> characterOf(QStringView entity)
{
    static const QHash<QStringView, char32_t> named{{u"amp", U'&'},  {u"lt", U'<'},    {u"gt", U'>'},
                                                    {u"quot", U'"'}, {u"apos", U'\''}, {u"nbsp", 0x00A0},
                                                    {u"bull", U'•'}};
    const bool isHex = entity.startsWith(u"#x", Qt::CaseInsensitive);
    const char32_t code =
        entity.startsWith(u'#') ? entity.sliced(isHex ? 2 : 1).toUInt(nullptr, isHex ? 16 : 10) : named.value(entity);
    if (code == 0 || code > QChar::LastValidCodePoint || QChar::isSurrogate(code))
        return std::nullopt;
    return code;
}

QString decodeEntities(const QString& text)
{
    static const QRegularExpression entity(uR"(&(#?\w+);)"_s);
    QString decoded;
    qsizetype copied = 0;
    for (const auto& match : entity.globalMatch(text)) {
        if (const auto character = characterOf(match.capturedView(1))) {
            decoded += text.sliced(copied, match.capturedStart() - copied) + QString::fromUcs4(&*character, 1);
            copied = match.capturedEnd();
        }
    }
    return decoded + text.sliced(copied);
}

/// Matches an opening tag and captures its attributes, whose quoted values may hold a ">".
QRegularExpression openingTag(QStringView name)
{
    return QRegularExpression(uR"(<%1\s((?:[^<>"']++|"[^"]*+"|'[^']*+')*+)>)"_s.arg(name),
                              QRegularExpression::CaseInsensitiveOption);
}

QString attribute(const QString& attributes, QStringView name)
{
    static const QRegularExpression pair(uR"re(([^\s=]++)(?:\s*=\s*(?|"([^"]*)"|'([^']*)'|(\S+)))?)re"_s);
    for (const auto& match : pair.globalMatch(attributes)) {
        if (match.capturedView(1).compare(name, Qt::CaseInsensitive) == 0)
            return decodeEntities(match.captured(2));
    }
    return {};
}

} // namespace

QHash<QString, QString> Html::metaProperties(const QString& html)
{
    static const QRegularExpression meta = openingTag(u"meta");
    QHash<QString, QString> properties;
    for (const auto& match : meta.globalMatch(html)) {
        const QString property = attribute(match.captured(1), u"property");
        if (!property.isEmpty() && !properties.contains(property))
            properties.insert(property, attribute(match.captured(1), u"content"));
    }
    return properties;
}

QList<QStringView> Html::jsonScripts(const QString& html)
{
    static const QRegularExpression script = openingTag(u"script");
    QList<QStringView> texts;
    for (const auto& match : script.globalMatch(html)) {
        if (attribute(match.captured(1), u"type") != u"application/json")
            continue;
        const qsizetype end = html.indexOf(u"</script", match.capturedEnd(), Qt::CaseInsensitive);
        if (end < 0)
            break;
        texts.append(QStringView(html).sliced(match.capturedEnd(), end - match.capturedEnd()));
    }
    return texts;
}
