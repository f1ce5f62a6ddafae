#pragma once

#include <QString>

/// The application's reverse-domain name. The desktop entry, the icon and the AppStream metadata are installed under
/// it, the windows name it as their desktop entry and notifications as their sender.
QString applicationId();
