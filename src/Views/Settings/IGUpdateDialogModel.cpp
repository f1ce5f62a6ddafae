#include "Views/Settings/IGUpdateDialogModel.h"

#include "Core/Updater/IGUpdater.h"

void IGUpdateDialogModel::attached()
{
    refreshOn(services().updater, &IGUpdater::changed);
}

bool IGUpdateDialogModel::isShown() const
{
    return services().updater.dialog().has_value();
}

QString IGUpdateDialogModel::title() const
{
    const auto dialog = services().updater.dialog();
    return dialog ? dialog->title : QString();
}

QString IGUpdateDialogModel::message() const
{
    const auto dialog = services().updater.dialog();
    return dialog ? dialog->message : QString();
}

bool IGUpdateDialogModel::offersUpdate() const
{
    const auto dialog = services().updater.dialog();
    return dialog && dialog->offersUpdate;
}

void IGUpdateDialogModel::openPage()
{
    services().updater.controller().choose(UpdateController::Choice::openPage);
}

void IGUpdateDialogModel::skipVersion()
{
    services().updater.controller().choose(UpdateController::Choice::skipVersion);
}

void IGUpdateDialogModel::later()
{
    services().updater.controller().choose(UpdateController::Choice::later);
}
