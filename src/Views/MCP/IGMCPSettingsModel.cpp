/*
 * Backs the settings page of the MCP endpoint: the getters read the service live, and the buttons
 * call it. Opening the page subscribes to the service's changes and has it read its credentials
 * again. The only state kept here is the last copied text and its key, which picks the one button
 * that reads "Copied". A client's mark lasts only while its configuration still equals that text.
 */
#include "Views/MCP/IGMCPSettingsModel.h"

#include "MCP/IGMCPService.h"
#include "Platform/Desktop/Desktop.h"

namespace {

QString copiedTitle()
{
    return localized(u"Copied", u"Copiada");
}

} // namespace

void IGMCPSettingsModel::attached()
{
    refreshOn(*m_mcp, &IGMCPService::changed);
    // The tokens may have changed outside the application since the page was last open.
    m_mcp->refreshCredentials();
}

void IGMCPSettingsModel::update()
{
    // A mark is only true while the copied text is: a token that has been revoked or replaced takes its mark along.
    if (const auto client = fromRawValue<IGMCPClient>(m_copied)) {
        // The configuration is optional, and an empty one never equals a string, so a client left
        // without a configuration loses its mark too. A key that names no client skips this check.
        if (m_mcp->configuration(*client) != m_copiedText) {
            m_copied.clear();
            m_copiedText.clear();
        }
    }
}

bool IGMCPSettingsModel::enabled() const
{
    return m_mcp->isEnabled();
}

void IGMCPSettingsModel::setEnabled(bool on)
{
    // Setting the value already in force doesn't reach the service.
    if (on != enabled())
        m_mcp->setEnabled(on);
}

QString IGMCPSettingsModel::stateTitle() const
{
    return m_mcp->state().title();
}

bool IGMCPSettingsModel::hasFailed() const
{
    return m_mcp->state().kind() == IGMCPService::State::Kind::failed;
}

QString IGMCPSettingsModel::url() const
{
    return m_mcp->url();
}

QString IGMCPSettingsModel::urlCopyTitle() const
{
    return m_copied == urlKey ? copiedTitle() : localized(u"Copy", u"Copiar");
}

QList<IGMCPClientRow> IGMCPSettingsModel::clients() const
{
    QList<IGMCPClientRow> rows;
    for (const IGMCPClient client : allCases<IGMCPClient>()) {
        const QString name = rawValue(client);
        // The name doubles as the copy key, so it must stay the string that copyConfiguration()
        // gets back.
        rows.append({
            .name = name,
            .hasToken = m_mcp->authorized().contains(client),
            .copyTitle = m_copied == name ? copiedTitle() : localized(u"Copy configuration", u"Copiar configuração"),
        });
    }
    return rows;
}

QString IGMCPSettingsModel::keychainError() const
{
    return m_mcp->keychainError().value_or(QString());
}

bool IGMCPSettingsModel::busy() const
{
    return m_mcp->isBusy();
}

void IGMCPSettingsModel::tryAgain()
{
    m_mcp->start();
}

void IGMCPSettingsModel::copyUrl()
{
    copy(url(), QString::fromUtf16(urlKey));
}

void IGMCPSettingsModel::copyConfiguration(const QString& client)
{
    const auto known = fromRawValue<IGMCPClient>(client);
    if (!known)
        return;
    // Without a configuration nothing is copied, and the earlier mark stays.
    if (const std::optional<QString> text = m_mcp->configuration(*known))
        copy(*text, client);
}

void IGMCPSettingsModel::generate(const QString& client)
{
    if (const auto known = fromRawValue<IGMCPClient>(client))
        m_mcp->generate(*known);
}

void IGMCPSettingsModel::revoke(const QString& client)
{
    if (const auto known = fromRawValue<IGMCPClient>(client))
        m_mcp->revoke(*known);
}

void IGMCPSettingsModel::copy(const QString& text, const QString& key)
{
    // Key and text are set together because update() compares them, and before refresh() so that
    // the titles are read with the new mark.
    m_desktop->copyText(text);
    m_copied = key;
    m_copiedText = text;
    refresh();
}
