#include "Core/JsonReader.h"
#include "Instagram/History/IGAccountPool.h"
#include "support/History/Histories.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace {

QByteArray jsonOf(const std::vector<IGAccount>& accounts)
{
    QByteArray json = "[";
    for (const IGAccount& account : accounts) {
        json += json.size() > 1 ? ",\n" : "\n";
        json += R"({"username": ")" + account.username.toUtf8() + '"';
        if (account.since)
            json += R"(, "since": ")" + toIso8601(*account.since).toUtf8() + '"';
        if (account.pk)
            json += R"(, "pk": ")" + account.pk->toUtf8() + '"';
        json += '}';
    }
    return json + "\n]";
}

// Long enough to be read on several threads, each numbering accounts in shards of its own: the numbers must still
// tell every account and every username apart, and agree with those of an account interned rather than read.
TEST(AccountPoolTest, ReadsALongListSideBySideInOrderAndNumbersEachAccountAndUsernameOnce)
{
    std::vector<IGAccount> accounts;
    for (int number = 0; number < 30'000; ++number)
        accounts.push_back({.username = generatedUsername(number), .since = march(1) + number * 1min});
    // The same usernames as other accounts, and the same accounts again.
    for (int number = 0; number < 10'000; ++number)
        accounts.push_back({.username = generatedUsername(number * 3), .pk = QString::number(number)});
    for (int number = 0; number < 5'000; ++number)
        accounts.push_back(accounts[size_t(number * 7)]);

    IGAccountPool pool;
    IGAccountList read;
    ASSERT_TRUE(JsonParser().parse(jsonOf(accounts), [&](JsonValue json) { read = pool.read(json); }));
    ASSERT_EQ(std::vector<IGAccount>(read.begin(), read.end()), accounts);

    std::map<quint32, IGAccount> accountOfId;
    std::map<quint32, QString> nameOfId;
    std::map<QString, quint32> idOfName;
    for (const IGAccountList::Entry* entry : read.entries()) {
        ASSERT_LT(entry->id, pool.accountCount());
        ASSERT_LT(entry->nameId, pool.nameCount());
        ASSERT_EQ(accountOfId.try_emplace(entry->id, entry->account).first->second, entry->account);
        ASSERT_EQ(nameOfId.try_emplace(entry->nameId, entry->account.username).first->second, entry->account.username);
        ASSERT_EQ(idOfName.try_emplace(entry->account.username, entry->nameId).first->second, entry->nameId);
    }
    EXPECT_EQ(accountOfId.size(), 40'000U);
    EXPECT_EQ(nameOfId.size(), 30'000U);

    const IGAccountList interned = pool.intern(IGAccountList(accounts));
    EXPECT_TRUE(std::ranges::equal(interned.entries(), read.entries()));
}

// A first reading leaves its accounts to be recognised by their places, and a later list need not keep them: one that
// holds them in another order, beside a new username and new accounts of known usernames, must still find each
// account's own entry rather than number it again.
TEST(AccountPoolTest, ALaterListFindsTheAccountsOfAFirstReadingWhereverTheyStand)
{
    std::vector<IGAccount> first;
    for (int number = 0; number < 20'000; ++number)
        first.push_back({.username = generatedUsername(number), .since = march(1) + number * 1min});
    std::vector<IGAccount> later(first.rbegin(), first.rend());
    later.insert(later.begin() + 500, {.username = u"newcomer"_s});
    later.insert(later.begin() + 900, {.username = generatedUsername(7), .pk = u"42"_s});
    later.insert(later.begin() + 1300, {.username = generatedUsername(11), .since = march(2)});

    IGAccountPool pool;
    IGAccountPool::Reading reading;
    IGAccountList firstRead;
    IGAccountList laterRead;
    ASSERT_TRUE(JsonParser().parse(jsonOf(first), [&](JsonValue json) { firstRead = pool.read(json, reading); }));
    ASSERT_TRUE(JsonParser().parse(jsonOf(later), [&](JsonValue json) { laterRead = pool.read(json, reading); }));
    ASSERT_EQ(std::vector<IGAccount>(laterRead.begin(), laterRead.end()), later);

    QHash<IGAccount, const IGAccountList::Entry*> entryOf;
    for (const IGAccountList::Entry* entry : firstRead.entries())
        entryOf.insert(entry->account, entry);
    std::set<quint32> newIds;
    for (const IGAccountList::Entry* entry : laterRead.entries()) {
        if (const auto found = entryOf.find(entry->account); found != entryOf.end())
            EXPECT_EQ(entry, found.value()) << entry->account.username.toStdString();
        else
            newIds.insert(entry->id);
    }
    EXPECT_EQ(newIds.size(), 3U);
    EXPECT_EQ(laterRead.entries()[900]->nameId, entryOf.value(first[7])->nameId);
    EXPECT_EQ(laterRead.entries()[1300]->nameId, entryOf.value(first[11])->nameId);
}

// Each part of a list read side by side fails on its own thread; the failure must end the read whichever part it is in.
TEST(AccountPoolTest, FailsALongListReadSideBySideWhereverAnAccountDoesNotDecode)
{
    constexpr int count = 40'000;
    for (const int broken : {0, count / 2, count - 1}) {
        std::vector<IGAccount> accounts;
        for (int number = 0; number < count; ++number)
            accounts.push_back({.username = generatedUsername(number)});
        // A date that is no date, in the account at `broken` alone.
        QByteArray json = jsonOf(accounts);
        const QByteArray account = R"({"username": ")" + generatedUsername(broken).toUtf8() + '"';
        json.replace(account, account + R"(, "since": "yesterday")");

        IGAccountPool pool;
        EXPECT_FALSE(JsonParser().parse(json, [&pool](JsonValue list) { pool.read(list); })) << broken;
    }
}

} // namespace
