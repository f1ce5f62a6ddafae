/*
 * Describes each tool's arguments once and derives from that both the schema shown to clients and
 * the check of incoming calls. `definitionOf` builds two maps of named fields, required and
 * optional; `descriptorOf` turns them into a JSON descriptor through `IGMCPField::schema`, and
 * `validate` tests a call against them through `IGMCPField::accepts`. A field's two methods switch
 * on the same kinds and share the same limits, so a change to one kind has to be made in both.
 * Nothing here keeps state between calls; definitions are built anew each time.
 */
#include "MCP/IGMCPTool.h"

#include "Core/Language.h"
#include "Instagram/History/IGImportScope.h"
#include "Instagram/Tracked/IGTrackedAccount.h"

#include <QJsonArray>
#include <QTextBoundaryFinder>

namespace {

// These three limits go into the schemas and the checks alike. The description of `queueAction`
// also states the 20 in words, in both languages, and has to follow `mostUsernames`.
constexpr qsizetype longestText = 256;
constexpr qsizetype longestNote = 16000;
constexpr qsizetype mostUsernames = 20;

using Fields = QMap<QString, IGMCPField>;

QStringList changeTypeNames()
{
    // Keeps the order of the table, which is then the order of the choices in the schema.
    QStringList names;
    for (const auto& [name, kind] : igMCPChangeTypes)
        names.append(QString::fromUtf16(name.data(), qsizetype(name.size())));
    return names;
}

QStringList trackedEventNames()
{
    QStringList names;
    for (const IGTrackedEvent::Kind kind : allCases<IGTrackedEvent::Kind>())
        names.append(rawValue(kind));
    return names;
}

QStringList scopeNames()
{
    QStringList names;
    for (const IGImportScope scope : allCases<IGImportScope>())
        names.append(rawValue(scope));
    return names;
}

void addPaging(Fields& fields)
{
    // No default is recorded here: a call without these passes `validate`. A limit of 1 or 100 is
    // accepted, 0 or 101 refused.
    fields.insert(u"offset"_s, IGMCPField::integer(0, std::numeric_limits<qint64>::max()));
    fields.insert(u"limit"_s, IGMCPField::integer(1, 100));
}

void addPeriod(Fields& fields)
{
    // Checked as plain text of 1 to 256 characters, so passing `validate` does not mean that the
    // value reads as a date.
    fields.insert(u"since"_s, IGMCPField::text());
    fields.insert(u"until"_s, IGMCPField::text());
}

bool isText(const QJsonValue& value, qsizetype shortest, qsizetype longest)
{
    if (!value.isString())
        return false;
    // Both bounds are inclusive, so a shortest length of 0 lets the empty string through.
    const qsizetype length = characterCount(value.toString());
    return length >= shortest && length <= longest;
}

QJsonObject textSchema()
{
    // Serves single texts and the items of a username list; its bounds repeat those that `accepts`
    // hands to `isText`.
    return {{u"type"_s, u"string"_s}, {u"minLength"_s, 1}, {u"maxLength"_s, longestText}};
}

} // namespace

bool isInteger(const QJsonValue& value)
{
    // `isDouble` holds for every JSON number, whole or not. The variant's type separates them: 5
    // becomes a LongLong, 5.5 a Double.
    return value.isDouble() && value.toVariant().typeId() == QMetaType::LongLong;
}

qsizetype characterCount(const QString& text)
{
    // Counts what a reader sees as characters, not UTF-16 units: an e followed by a combining
    // accent has size 2 but counts as 1. The finder returns -1 past the last boundary, so empty
    // text gives 0.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

QString changeTypeName(IGEventKind kind)
{
    // The reverse lookup in the table that `changeTypeNames` lists. Each kind passed in needs a
    // row there, since running off the end is undefined behaviour; a new kind therefore needs a
    // new row.
    for (const auto& [name, each] : igMCPChangeTypes) {
        if (each == kind)
            return QString::fromUtf16(name.data(), qsizetype(name.size()));
    }
    Q_UNREACHABLE();
}

QJsonObject IGMCPField::schema() const
{
    // Only the members that belong to the kind are read: `choices` for a choice, `minimum` and
    // `maximum` for an integer.
    switch (kind) {
    case Kind::choice: return {{u"type"_s, u"string"_s}, {u"enum"_s, QJsonArray::fromStringList(choices)}};
    case Kind::integer: return {{u"type"_s, u"integer"_s}, {u"minimum"_s, minimum}, {u"maximum"_s, maximum}};
    case Kind::text: return textSchema();
    case Kind::flag: return {{u"type"_s, u"boolean"_s}};
    case Kind::usernames:
        return {
            {u"type"_s, u"array"_s}, {u"items"_s, textSchema()}, {u"minItems"_s, 1}, {u"maxItems"_s, mostUsernames}};
    case Kind::note:
        // Two types are allowed, and no minimum length is given, because null and the empty string
        // are both valid notes.
        return {{u"type"_s, QJsonArray{u"string"_s, u"null"_s}},
                {u"maxLength"_s, longestNote},
                {u"description"_s,
                 localized(u"null or empty text clears the note.", u"null ou texto vazio limpa a nota.")}};
    }
    Q_UNREACHABLE();
}

bool IGMCPField::accepts(const QJsonValue& value) const
{
    switch (kind) {
    // The comparison is exact, so a choice in other letter case is refused.
    case Kind::choice: return value.isString() && choices.contains(value.toString());
    case Kind::integer: {
        // The type is tested before the range, so 2.5 is refused outright instead of being
        // converted by `toInteger`. The string "50" fails here too.
        if (!isInteger(value))
            return false;
        const qint64 number = value.toInteger();
        return number >= minimum && number <= maximum;
    }
    case Kind::text: return isText(value, 1, longestText);
    case Kind::flag: return value.isBool();
    case Kind::usernames: {
        if (!value.isArray())
            return false;
        const QJsonArray names = value.toArray();
        // An empty list is refused, and one bad name refuses the whole list. Repeated names are
        // not looked for and pass.
        return names.size() >= 1 && names.size() <= mostUsernames
               && std::ranges::all_of(names, [](const QJsonValue& name) { return isText(name, 1, longestText); });
    }
    // Null is a value here, distinct from leaving the note out; `validate` sees only members that
    // are present.
    case Kind::note: return value.isNull() || isText(value, 0, longestNote);
    }
    Q_UNREACHABLE();
}

QString titleOf(IGMCPTool tool)
{
    // Without a default case, compilers can warn when a new tool has no title.
    switch (tool) {
    case IGMCPTool::getSummary: return localized(u"Get summary", u"Consultar resumo");
    case IGMCPTool::listAccounts: return localized(u"List accounts", u"Listar contas");
    case IGMCPTool::listChanges: return localized(u"List changes", u"Consultar mudanças");
    case IGMCPTool::getOperation: return localized(u"Get operation", u"Consultar operação");
    case IGMCPTool::updateWatchlist: return localized(u"Update watchlist", u"Atualizar Observados");
    case IGMCPTool::queueAction: return localized(u"Queue Instagram action", u"Enfileirar ação no Instagram");
    case IGMCPTool::cancelAction: return localized(u"Cancel queued action", u"Cancelar ação na fila");
    case IGMCPTool::startSync: return localized(u"Start sync", u"Iniciar sincronização");
    case IGMCPTool::listTracked: return localized(u"List tracked accounts", u"Listar contas da Espionagem");
    case IGMCPTool::trackedActivity: return localized(u"Get tracked activity", u"Consultar histórico da Espionagem");
    case IGMCPTool::addTracked: return localized(u"Add tracked account", u"Adicionar à Espionagem");
    case IGMCPTool::checkTracked: return localized(u"Check tracked account", u"Verificar conta da Espionagem");
    }
    Q_UNREACHABLE();
}

IGMCPToolDefinition definitionOf(IGMCPTool tool)
{
    // The two references are shorthand for the maps inside `definition`, which is returned by
    // value. A tool without a case would come back with no arguments, and `validate` would then
    // refuse any it was given.
    IGMCPToolDefinition definition;
    Fields& required = definition.required;
    Fields& optional = definition.optional;
    switch (tool) {
    case IGMCPTool::getSummary:
        definition.description =
            localized(u"Totals, snapshot dates, latest changes, queue, and sync status for your account.",
                      u"Totais, datas das listagens, mudanças mais recentes, fila e sincronização da sua conta.");
        // Set by the tools that only report; the others keep the default of the struct.
        // `descriptorOf` passes it on as a hint to the client.
        definition.isReadOnly = true;
        break;
    case IGMCPTool::listAccounts:
        definition.description = localized(
            u"Lists accounts with optional search. Default page size is 50 items. Notes can be included for the "
            u"watchlist.",
            u"Lista contas com busca. Página padrão de 50 itens. Notas podem ser incluídas nos Observados.");
        definition.isReadOnly = true;
        required.insert(u"list"_s, IGMCPField::choice({u"followers"_s, u"following"_s, u"not_following_back"_s,
                                                       u"fans"_s, u"watchlist"_s}));
        addPaging(optional);
        optional.insert(u"search"_s, IGMCPField::text());
        optional.insert(u"include_notes"_s, IGMCPField::flag());
        break;
    case IGMCPTool::listChanges:
        definition.description =
            localized(u"Your account change history. Without since, defaults to the last 30 days. Dates in ISO 8601.",
                      u"Histórico da sua conta. Sem since, usa os últimos 30 dias. Datas em ISO 8601.");
        definition.isReadOnly = true;
        addPaging(optional);
        addPeriod(optional);
        // The choices come from the change table, while `trackedActivity` offers the tracked event
        // kinds under the same argument name, so the two sets of values are not interchangeable.
        optional.insert(u"type"_s, IGMCPField::choice(changeTypeNames()));
        optional.insert(u"username"_s, IGMCPField::text());
        break;
    case IGMCPTool::getOperation:
        definition.description =
            localized(u"Progress or result of an operation by the ID returned by a tool.",
                      u"Progresso ou resultado de uma operação pelo ID retornado por uma ferramenta.");
        definition.isReadOnly = true;
        required.insert(u"operation_id"_s, IGMCPField::text());
        break;
    case IGMCPTool::updateWatchlist:
        definition.description =
            localized(u"Sets watchlist status and/or edits the note. null or empty text clears the note.",
                      u"Define o estado em Observados e/ou edita a nota. null ou texto vazio limpa a nota.");
        required.insert(u"username"_s, IGMCPField::text());
        // The maps cannot say that at least one of two names is needed, so a call with the
        // username alone passes `validate`.
        optional.insert(u"watched"_s, IGMCPField::flag());
        optional.insert(u"note"_s, IGMCPField::note());
        break;
    case IGMCPTool::queueAction:
        definition.description =
            localized(u"Queues follow or unfollow for up to 20 explicit profiles. Use one idempotency key per request.",
                      u"Enfileira follow ou unfollow para até 20 perfis explícitos. Use uma chave por pedido.");
        required.insert(u"action"_s, IGMCPField::choice({u"follow"_s, u"unfollow"_s}));
        required.insert(u"usernames"_s, IGMCPField::usernames());
        required.insert(u"idempotency_key"_s, IGMCPField::text());
        break;
    case IGMCPTool::cancelAction:
        definition.description = localized(u"Cancels an MCP action that is still waiting in the queue.",
                                           u"Cancela uma ação do MCP que ainda espera na fila.");
        required.insert(u"operation_id"_s, IGMCPField::text());
        required.insert(u"username"_s, IGMCPField::text());
        break;
    case IGMCPTool::startSync:
        definition.description =
            localized(u"Starts a sync with saved preferences and returns the operation ID immediately.",
                      u"Dispara a sincronização com as preferências salvas e devolve o ID imediatamente.");
        required.insert(u"idempotency_key"_s, IGMCPField::text());
        // The choices are read from the enum, so a scope added there is offered and accepted
        // without a change here.
        optional.insert(u"scope"_s, IGMCPField::choice(scopeNames()));
        break;
    case IGMCPTool::listTracked:
        definition.description = localized(u"Lists tracked accounts, their lists, dates, and warnings.",
                                           u"Lista contas cadastradas na Espionagem, suas listas, datas e avisos.");
        definition.isReadOnly = true;
        addPaging(optional);
        optional.insert(u"search"_s, IGMCPField::text());
        break;
    case IGMCPTool::trackedActivity:
        definition.description = localized(
            u"Activity history for a tracked account. Without since, defaults to the last 30 days. Dates in ISO 8601.",
            u"Histórico de uma conta da Espionagem. Sem since, usa os últimos 30 dias. Datas em ISO 8601.");
        definition.isReadOnly = true;
        required.insert(u"account_id"_s, IGMCPField::text());
        addPaging(optional);
        addPeriod(optional);
        optional.insert(u"type"_s, IGMCPField::choice(trackedEventNames()));
        break;
    case IGMCPTool::addTracked:
        definition.description = localized(
            u"Registers a @handle or profile link and queues the first check. Tracks Following only by default.",
            u"Cadastra @ ou link de perfil e agenda a primeira checagem. Só acompanha Seguindo por padrão.");
        required.insert(u"username"_s, IGMCPField::text());
        optional.insert(u"include_followers"_s, IGMCPField::flag());
        break;
    case IGMCPTool::checkTracked:
        definition.description =
            localized(u"Queues a check by the account's stable ID. Reuses a pending or running check.",
                      u"Agenda a checagem pelo ID estável da conta. Reutiliza uma checagem pendente ou em andamento.");
        required.insert(u"account_id"_s, IGMCPField::text());
        break;
    }
    return definition;
}

QJsonObject descriptorOf(IGMCPTool tool)
{
    const IGMCPToolDefinition definition = definitionOf(tool);
    QJsonObject properties;
    // Required and optional fields are merged into one object, since JSON Schema lists all
    // properties together and names the required ones separately. For a tool with none, that list
    // is empty.
    for (const Fields* fields : {&definition.required, &definition.optional}) {
        for (const auto [name, field] : fields->asKeyValueRange())
            properties.insert(name, field.schema());
    }
    return {
        {u"name"_s, rawValue(tool)},
        {u"title"_s, titleOf(tool)},
        {u"description"_s, definition.description},
        {u"inputSchema"_s, QJsonObject{{u"type"_s, u"object"_s},
                                       {u"properties"_s, properties},
                                       {u"required"_s, QJsonArray::fromStringList(definition.required.keys())},
                                       {u"additionalProperties"_s, false}}},
        {u"annotations"_s, QJsonObject{{u"readOnlyHint"_s, definition.isReadOnly}}},
    };
}

Result<Nothing, IGMCPError> validate(IGMCPTool tool, const QJsonObject& arguments)
{
    // Missing names are looked for first, then each given member is checked, so a call with both
    // problems reports the missing name.
    const IGMCPToolDefinition definition = definitionOf(tool);
    // A map's keys are ascending, so the first missing name is reported.
    for (const QString& name : definition.required.keys()) {
        if (!arguments.contains(name))
            return Failure(IGMCPError{u"invalid_arguments"_s, localized(u"Provide %1.", u"Informe %1.").arg(name)});
    }
    for (auto member = arguments.begin(); member != arguments.end(); ++member) {
        // A name found in neither map ends up at the end of the optional one and is refused, in
        // line with the additionalProperties of the schema. So `getSummary`, which defines no
        // fields, accepts only an empty object.
        const auto field = definition.required.contains(member.key()) ? definition.required.constFind(member.key())
                                                                      : definition.optional.constFind(member.key());
        if (field == definition.optional.constEnd() || !field->accepts(member.value()))
            return Failure(IGMCPError{u"invalid_arguments"_s, localized(u"Invalid argument.", u"Argumento inválido.")});
    }
    return Nothing();
}
