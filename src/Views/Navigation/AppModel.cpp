/*
 * Holds what the main window shows and tells bound views when it changes. Setters return early on
 * an equal value, so a signal means a real change and two-way bindings settle. Import requests
 * pass through one slot plus one waiting place: openImport fills either, and closeImport empties
 * the slot and moves the waiting request up.
 */
#include "Views/Navigation/AppModel.h"

#include <QTimer>

void AppModel::setTab(IGTab tab)
{
    if (m_tab == tab)
        return;
    m_tab = tab;
    emit tabChanged();
}

void AppModel::setTabIndex(int index)
{
    // The cast takes the index as the enumerator's value, so this check holds only while the cases
    // are numbered from 0 without gaps.
    if (index >= 0 && size_t(index) < allCases<IGTab>().size())
        setTab(IGTab(index));
}

void AppModel::setImportPresentation(std::optional<IGImportPresentation> presentation)
{
    if (m_importPresentation == presentation)
        return;
    m_importPresentation = std::move(presentation);
    emit importPresentationChanged();
}

void AppModel::openImport(IGImportSource source, QStringList urls)
{
    // The fresh id makes two requests for the same source unequal, so the equality check in
    // setImportPresentation does not swallow the second.
    IGImportPresentation presentation{QUuid::createUuid(), source, std::move(urls)};
    if (m_importPresentation) {
        // With A showing, B and then C requested, C overwrites B and opens after A.
        m_waitingImport = std::move(presentation);
        return;
    }
    setImportPresentation(std::move(presentation));
}

void AppModel::closeImport()
{
    setImportPresentation(std::nullopt);
    if (!m_waitingImport)
        return;
    // The sheet that closed is still on its way out: the next one opens once it has gone.
    QTimer::singleShot(0, this, [this] {
        // Both are checked again because another request may have opened, or an earlier callback
        // may have taken the waiting one, before this runs.
        if (!m_importPresentation && m_waitingImport)
            setImportPresentation(std::exchange(m_waitingImport, std::nullopt));
    });
}

QString AppModel::importId() const
{
    return m_importPresentation ? m_importPresentation->id.toString(QUuid::WithoutBraces) : QString();
}

bool AppModel::importsFiles() const
{
    return m_importPresentation && m_importPresentation->source == IGImportSource::files;
}

QStringList AppModel::importUrls() const
{
    return m_importPresentation ? m_importPresentation->urls : QStringList();
}

void AppModel::setShowManager(bool show)
{
    if (m_showManager == show)
        return;
    m_showManager = show;
    emit showManagerChanged();
}

void AppModel::requestSearch()
{
    // A counter rather than a flag: going from 1 to 2 is a change again, so a repeated request
    // still notifies.
    ++m_focusSearch;
    emit focusSearchChanged();
}

void AppModel::setPerson(const QString& username)
{
    if (m_person == username)
        return;
    m_person = username;
    emit personChanged();
}

void AppModel::setShowPalette(bool show)
{
    if (m_showPalette == show)
        return;
    m_showPalette = show;
    emit showPaletteChanged();
}
