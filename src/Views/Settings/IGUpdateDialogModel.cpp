/*
 * Mirrors the updater's optional dialog for the view and hands the user's answer to its
 * controller. No copy is kept: each getter asks the updater afresh, and without a dialog the texts
 * are empty and no update is offered.
 */
#include "Views/Settings/IGUpdateDialogModel.h"

#include "Core/Updater/IGUpdater.h"

void IGUpdateDialogModel::attached()
{
    refreshOn(*m_updater, &IGUpdater::changed);
}

bool IGUpdateDialogModel::isShown() const
{
    return m_updater->dialog().has_value();
}

QString IGUpdateDialogModel::title() const
{
    const auto dialog = m_updater->dialog();
    return dialog ? dialog->title : QString();
}

QString IGUpdateDialogModel::message() const
{
    const auto dialog = m_updater->dialog();
    return dialog ? dialog->message : QString();
}

bool IGUpdateDialogModel::offersUpdate() const
{
    const auto dialog = m_updater->dialog();
    return dialog && dialog->offersUpdate;
}

// Like the other two answers, this leaves isShown() alone: it changes once the updater's dialog is
// gone.
void IGUpdateDialogModel::openPage()
{
    m_updater->controller().choose(UpdateController::Choice::openPage);
}

void IGUpdateDialogModel::skipVersion()
{
    m_updater->controller().choose(UpdateController::Choice::skipVersion);
}

void IGUpdateDialogModel::later()
{
    m_updater->controller().choose(UpdateController::Choice::later);
}
