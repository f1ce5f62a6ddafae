/*
 * Holds one account's note in m_text and carries it between the text field and the watchlist.
 * setUsername() and attached() both lead to load(), so the note is read whichever of them comes
 * last.
 */
#include "Views/Person/IGNoteEditorModel.h"

#include "Instagram/People/IGWatchlist.h"

void IGNoteEditorModel::setUsername(const QString& username)
{
    if (!setInput(m_username, username))
        return;
    emit usernameChanged();
    if (isAttached())
        load();
}

void IGNoteEditorModel::attached()
{
    load();
}

void IGNoteEditorModel::load()
{
    // Read at once, so that no edit can land on the account that was shown before.
    m_text = m_watchlist->notes().value(m_username);
    m_loaded = true;
    m_writeFailed = false;
    emit textChanged();
    refresh();
}

void IGNoteEditorModel::edit(const QString& text)
{
    // A field that hands back the text just loaded ends here, without a write.
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
    // Before the first load, or without a username, the text stays in memory only.
    if (m_loaded && !m_username.isEmpty())
        m_writeFailed = !m_watchlist->setNote(m_username, text);
    refresh();
}

QString IGNoteEditorModel::title() const
{
    return localized(u"Your notes", u"Suas notas");
}

QString IGNoteEditorModel::savedText() const
{
    return localized(u"saved", u"salvo");
}

QString IGNoteEditorModel::placeholder() const
{
    return localized(u"e.g. college friend, client, met at event…",
                     u"Ex.: amigo da faculdade, cliente, conheci no evento…");
}
