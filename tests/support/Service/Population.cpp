/*
 * Invents the people of the sandbox and keeps their relations moving. At the start it surrounds
 * the user with accounts and builds one studio with long lists. Two handlers on the list addresses
 * then alter those lists when a first page is requested, and leave the answer itself to the usual
 * handling. Start and later changes draw from the same Inventor in the service's state, so who
 * appears later depends on the order of the requests.
 */
#include "support/Service/Population.h"

#include "support/Service/StandInService.h"

#include <QRandomGenerator>

namespace {

constexpr std::array firstNames{u"ana",    u"bruno", u"carla",    u"diego",  u"elisa", u"fabio", u"gabi",
                                u"hugo",   u"iris",  u"joao",     u"karina", u"lucas", u"marta", u"nuno",
                                u"olivia", u"paulo", u"quiteria", u"rafa",   u"sofia", u"tiago", u"ursula",
                                u"vitor",  u"wanda", u"xavier",   u"yara",   u"zeca"};
constexpr std::array lastNames{u"silva", u"souza", u"costa", u"lima", u"rocha", u"alves", u"nunes",
                               u"reis",  u"pires", u"moura", u"dias", u"melo",  u"ramos", u"vieira"};
constexpr std::array categories{u"Artist", u"Photographer", u"Coffee shop", u"Musician", u"Bakery", u"Blogger"};

/// Repeatable, so that every sandbox starts with the same people.
struct Inventor {
    // With a fixed seed, each result depends on its place in the sequence. Adding, removing or
    // reordering a draw changes everyone invented after it.
    QRandomGenerator random{20260301};
    int made = 0;
    // Requests so far for the first page of the user's followers.
    int fullReads = 0;

    template <typename List>
    QString pick(const List& list)
    {
        // The upper limit of bounded is left out, so the index stays inside the list, which must
        // not be empty.
        return QStringView(list[random.bounded(int(list.size()))]).toString();
    }

    // The draw runs from 0 to 99, so 25 is true for 0 to 24, 0 is never true and 100 always is.
    bool chance(int percent) { return random.bounded(100) < percent; }

    StandInAccount& invent(StandInAccounts& accounts)
    {
        const QString first = pick(firstNames);
        const QString last = pick(lastNames);
        const QString separator = chance(50) ? u"."_s : u"_"_s;
        // The running number keeps invented names apart, as in "ana.silva1" and "ana_silva2".
        // Without it, operator[] could return an earlier account, and the lines below would
        // overwrite it.
        StandInAccount& account = accounts[first + separator + last + QString::number(++made)];
        account.fullName = first.at(0).toUpper() + first.mid(1) + u' ' + last.at(0).toUpper() + last.mid(1);
        account.isPrivate = chance(25);
        account.isVerified = chance(4);
        account.isBusiness = chance(10);
        if (account.isBusiness)
            account.category = pick(categories);
        account.hasPhoto = !chance(8);
        account.posts = random.bounded(900);
        // These counts have nothing to do with the lists: an account with three followers may show
        // 15,000. followerCount() and followingCount() prefer them to the real lengths.
        account.shownFollowers = random.bounded(40, 20'000);
        account.shownFollowing = random.bounded(30, 2'000);
        account.biography = chance(50) ? u"Living one day at a time."_s : QString();
        return account;
    }
};

/// Between two reads of the user's followers from the start, a few people come and go.
void stir(StandInAccounts& accounts, Inventor& inventor)
{
    StandInAccount& me = accounts.me();
    // The upper limit is left out, so 2 to 5 people arrive.
    const int arrivals = inventor.random.bounded(2, 6);
    for (int count = 0; count < arrivals; ++count)
        StandInAccounts::follow(inventor.invent(accounts), me);

    const int departures = inventor.random.bounded(1, 5);
    // One to four people leave, but the list is not taken below ten. The size is checked on each
    // turn because it shrinks with every departure, and someone who has just arrived may be
    // picked.
    for (int count = 0; count < departures && me.followers.size() > 10; ++count) {
        StandInAccount* leaving = accounts.withId(me.followers[inventor.random.bounded(int(me.followers.size()))]);
        StandInAccounts::unfollow(*leaving, me);
    }

    if (inventor.chance(40) && !me.followers.isEmpty()) {
        StandInAccount* renamed = accounts.withId(me.followers[inventor.random.bounded(int(me.followers.size()))]);
        // Only the name changes. The id stays, so the lists still lead to this account, and a
        // reader that compares ids can tell a rename from a departure.
        renamed->username += u"_new"_s;
    }
    // A vanished account keeps its place in the followers list. The list pages leave it out
    // because isVisibleTo refuses it.
    if (inventor.chance(15) && !me.followers.isEmpty())
        accounts.withId(me.followers[inventor.random.bounded(int(me.followers.size()))])->isGone = true;
}

/// Between two reads of the studio's lists, it follows a few people, leaves a few, and gains a follower.
void stirStudio(StandInAccounts& accounts, StandInAccount& studio, Inventor& inventor)
{
    // One to four new accounts are followed, and further down none to two are left. New ones join
    // the end of the list, while those who leave may come from anywhere in it.
    const int follows = inventor.random.bounded(1, 5);
    for (int count = 0; count < follows; ++count)
        StandInAccounts::follow(studio, inventor.invent(accounts));
    StandInAccounts::follow(inventor.invent(accounts), studio);
    const int leaves = inventor.random.bounded(0, 3);
    for (int count = 0; count < leaves && studio.following.size() > 10; ++count)
        StandInAccounts::unfollow(
            studio, *accounts.withId(studio.following[inventor.random.bounded(int(studio.following.size()))]));
}

/// A read passes over the list more than once, so the studio changes by the clock rather than by the request.
struct StudioChanges {
    // Empty until the first pass over the studio's following list, then the time of that pass or
    // of the latest change.
    std::optional<Instant> last;
};

} // namespace

void populate(StandInService& service)
{
    // The handlers below keep a reference to the inventor after this function has returned, so it
    // lives in the service's state and not on the stack.
    auto& inventor = service.state<Inventor>();
    StandInAccounts& accounts = service.accounts;
    StandInAccount& me = accounts.me();
    me.posts = 128;
    me.biography = u"Coffee, books and long walks."_s;

    for (int count = 0; count < 320; ++count) {
        StandInAccount& account = inventor.invent(accounts);
        const bool followsMe = inventor.chance(75);
        // About 240 of the 320 follow the user. Some 144 of those are followed back, and about 40
        // of the other 80 are followed without following.
        const bool iFollow = followsMe ? inventor.chance(60) : inventor.chance(50);
        if (followsMe)
            StandInAccounts::follow(account, me);
        if (iFollow)
            StandInAccounts::follow(me, account);
        // This has to come after the follows. Blocking ends both relations, and a follow made
        // afterwards would bring one back.
        if (followsMe && inventor.chance(1))
            StandInAccounts::block(account, me);
    }

    // A public account with long lists, to track.
    StandInAccount& studio = accounts[u"studio.lumen"_s];
    studio.fullName = u"Studio Lumen"_s;
    studio.isBusiness = true;
    studio.category = u"Photographer"_s;
    studio.hasPhoto = true;
    studio.posts = 412;
    // The studio has no shown counts, so its profile gives the true lengths: 900 followed at
    // first, plus the user below, and about 360 followers.
    for (int count = 0; count < 900; ++count) {
        StandInAccount& account = inventor.invent(accounts);
        StandInAccounts::follow(studio, account);
        if (inventor.chance(40))
            StandInAccounts::follow(account, studio);
    }
    StandInAccounts::follow(studio, me);
    service.apiRoute("GET", uR"(/api/v1/friendships/(\d+)/following/)"_s,
                     [&service, &inventor, id = studio.id](const StandInRequest& request) -> Reply::Any {
                         auto& changes = service.state<StudioChanges>();
                         // Changes wait for a first page because cursors are offsets. If someone
                         // at the front left while a reader stood at offset 12, the account at 12
                         // would slide to 11 and be missed.
                         if (request.captures[0] != id || !request.query(u"max_id"_s).isEmpty())
                             return Reply::Usual{};
                         // Every half hour of the clock, at the start of the next pass over the list.
                         if (!changes.last) {
                             // The first pass only starts the clock. If it comes at 0 minutes, a
                             // pass at 20 changes nothing and leaves the time alone, and one at 40
                             // stirs the studio and counts afresh from there.
                             changes.last = request.at;
                         } else if (request.at - *changes.last >= 30min) {
                             stirStudio(service.accounts, *service.accounts.withId(id), inventor);
                             changes.last = request.at;
                         }
                         return Reply::Usual{};
                     });

    service.apiRoute("GET", uR"(/api/v1/friendships/(\d+)/followers/)"_s,
                     [&service, &inventor](const StandInRequest& request) -> Reply::Any {
                         // The counter comes last in the condition, so only first pages of the
                         // user's own followers raise it. The first such read sees 0 and finds the
                         // list untouched; every later one stirs it.
                         if (request.captures[0] == service.accounts.me().id && request.query(u"max_id"_s).isEmpty()
                             && inventor.fullReads++ > 0)
                             stir(service.accounts, inventor);
                         return Reply::Usual{};
                     });
}
