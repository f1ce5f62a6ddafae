#pragma once

#include <QString>

/// How profile pages carry the address of the full-size photo, in the site's own answers and in the header. Pages
/// carry none of it until a test or the sandbox switches it on: `standIn.state<StandInPhotoPages>()`.
struct StandInPhotoPages {
    enum class Carrier {
        /// No answer of the page names the full-size photo.
        nowhere,
        /// A data script of the page, after the viewer's own entry.
        embedded,
        /// The answer to a `fetch` that the page makes once it has loaded.
        fetch,
        /// The same by a request object.
        request,
    };

    Carrier carrier = Carrier::nowhere;
    /// A picture in the header whose alternative text names the account.
    bool headerImage = false;
};

struct StandInAccount;
class StandInService;

/// The photo query's answer about `account`, written as the site writes it: "\/" in the address's path and "\u0026"
/// between its query items.
QByteArray hdPhotoAnswer(const StandInService& service, const StandInAccount& account);

/// The address that the answer names, unescaped.
QString hdPhotoUrl(const StandInService& service, const StandInAccount& account);
