#pragma once

#include <QString>

/// Why an attempt to follow or unfollow did not succeed, in the current language.
struct IGActionError {
    enum class Kind { normal, blocked, login };

    QString message;
    Kind kind = Kind::normal;

    static IGActionError profileNotOpened();
    static IGActionError buttonNotFound();
    static IGActionError notConfirmed();
    static IGActionError blocked();
    static IGActionError login();
};
