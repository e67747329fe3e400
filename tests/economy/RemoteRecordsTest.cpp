/*
 * Feeds JSON text to the record readers and checks the values, the rewritten text and the log
 * lines that result. Mail lists tolerate damage entry by entry, whereas a coupon or an id list is
 * refused as a whole. Limits on bytes, nesting, mail count and number size are each pushed past
 * their edge, and the log is checked to see which limit answered.
 */
#include "economy/remote/RemoteRecords.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "support/EngineTest.h"

namespace lf {
namespace {

using namespace RemoteRecords;
using RemoteRecordsTest = EngineTest;

// The unknown kind "Bogus" is dropped without costing the mail its other prizes, and "coin"
// matches despite its case. Texts that the input leaves out are written as null.
TEST_F(RemoteRecordsTest, MailIsStoredWithItsPrizesByNumberAndReadBack) {
  const auto list =
      ReadMailList(R"({"mail": [{"id": "a", "avaliableDate": "2020-12-01", "title": {"ja": "J", "en": "E"},
                                               "prizes": {"coin": 100, "Bogus": 5, "IAP": 2}}]})");
  const std::string stored = R"({"mail":[{"id":"a","avaliableDate":"12/01/2020 00:00:00","title":{"ja":"J","en":"E"},)"
                             R"("des":null,"btnText":null,"shareText":null,"normalizePrizes":[{"type":8,"amount":100},)"
                             R"({"type":0,"amount":2}],"OnClickMessageButton":null}]})";
  EXPECT_EQ(WriteMailList(list.value()), stored);
  // The stored form must read back to itself, so the reader has to accept both date layouts and
  // both the "prizes" and "normalizePrizes" forms.
  EXPECT_EQ(WriteMailList(ReadMailList(stored).value()), stored);
}

TEST_F(RemoteRecordsTest, MalformedMailCostsOnlyItself) {
  // 4294967297 is 2^32 + 1, which would pass as 1 if it were cut to 32 bits, so the range has to
  // be checked before narrowing.
  for (const char* bad : {"7", "{}", R"({"id": "a;b"})", R"({"id": "a", "avaliableDate": "13/45/2020"})",
                          R"({"id": "a", "title": {"en": 1}})", R"({"id": "a", "prizes": {"Coin": 4294967297}})",
                          R"({"id": "a", "normalizePrizes": [{"type": 1}]})",
                          // Numbers too large for any number that the reader holds.
                          R"({"id": "a", "prizes": {"Coin": 1e400}})", R"({"id": "a", "prizes": {"IAP": -1e400}})",
                          R"({"id": "a", "prizes": {"Coin": 18446744073709551616}})",
                          R"({"id": "a", "prizes": {"Coin": 9223372036854775808}})",
                          R"({"id": "a", "prizes": {"Coin": 999999999999999999999999999999999999999}})",
                          R"({"id": "a", "title": {"en": 1e400}})", R"({"id": 1e400})",
                          R"({"id": "a", "normalizePrizes": [{"type": 1, "amount": 1e400}]})"}) {
    // The good mail comes after the bad one, so this also shows that reading goes on past a
    // failure. Doubled braces are literal braces to the formatter.
    const MailObject list = ReadMailList(Format(R"({{"mail": [{}, {{"id": "good"}}]}})", bad)).value();
    ASSERT_EQ(list.mail.size(), 1u) << bad;
    EXPECT_EQ(list.mail[0].id, "good");
  }
  EXPECT_TRUE(WasLogged("Skipped a malformed mail"));
}

// One bad value should not flood the log with a line for each of its parts.
TEST_F(RemoteRecordsTest, AListOfManyMalformedMailsIsLoggedInAFewLines) {
  std::string mails;
  for (int i = 0; i < 10'000; ++i) mails += "{},";
  const MailObject list = ReadMailList(Format(R"({{"mail": [{} {{"id": "good"}}]}})", mails)).value();
  ASSERT_EQ(list.mail.size(), 1u);
  EXPECT_EQ(list.mail[0].id, "good");
  EXPECT_LE(std::ranges::count_if(log, [](const LogLine& line) { return line.text.starts_with("Skipped"); }), 4);
  EXPECT_TRUE(WasLogged("Skipped 10000 malformed mails in all"));
}

// Small enough for the byte limit, but a card each would stall the mailbox.
TEST_F(RemoteRecordsTest, AListKeepsItsFirstMailsUpToTheLimit) {
  std::string mails;
  for (size_t i = 0; i < kMaxMails + 50; ++i) mails += Format(R"({{"id": "m{}"}},)", i);
  // The mails end the array here, and JSON allows no comma before the closing bracket.
  mails.pop_back();
  // The malformed first entry takes up no place: the kept mails still run from m0 to kMaxMails -
  // 1, and exactly 50 are dropped.
  const MailObject list = ReadMailList(Format(R"({{"mail": [{{}}, {}]}})", mails)).value();
  ASSERT_EQ(list.mail.size(), kMaxMails);
  EXPECT_EQ(list.mail.front().id, "m0");
  EXPECT_EQ(list.mail.back().id, Format("m{}", kMaxMails - 1));
  EXPECT_TRUE(WasLogged(Format("Kept the first {} mails of the list and dropped the 50 after them", kMaxMails)));
}

// Case is ignored in a kind's name, so a record could name one kind thousands of times.
TEST_F(RemoteRecordsTest, PrizesOfOneKindAddUpAsOne) {
  const auto coupon =
      ReadCoupon(R"({"prize": {"coin": 1, "COIN": 2, "IAP": 5, "Coin": 4}, "dueDate": "01/01/2100"})").value();
  // The coins add up to 1 + 2 + 4 = 7 in the place where the kind first appeared, ahead of IAP,
  // although the last one comes after it.
  ASSERT_EQ(coupon.normalizePrizes.size(), 2u);
  EXPECT_EQ(coupon.normalizePrizes[0].type, CurrencyType::Coin);
  EXPECT_EQ(coupon.normalizePrizes[0].amount, 7);
  EXPECT_EQ(coupon.normalizePrizes[1].amount, 5);
  EXPECT_FALSE(ReadCoupon(R"({"prize": {"coin": 2147483647, "COIN": 1}})"));
  EXPECT_FALSE(ReadCoupon(R"({"prize": {"coin": 1e400}, "dueDate": "01/01/2100"})"));
  EXPECT_TRUE(WasLogged("Skipped a malformed coupon: 1e400 is not a whole number that fits"));
}

TEST_F(RemoteRecordsTest, TextOfTheWrongShapeIsRefused) {
  // This is well-formed JSON, so only its size can get it refused as a mail list.
  const std::string huge = R"(["a", ")" + std::string(kMaxMailListBytes, 'x') + R"("])";
  // The nested text is 200,000 bytes, below the mail list's byte limit, so there the depth check
  // must catch it.
  for (const std::string& bad : {std::string("null"), std::string("{"), std::string(R"(["a", 1])"),
                                 std::string(100'000, '[') + std::string(100'000, ']'), huge}) {
    EXPECT_FALSE(ReadMailList(bad));
    EXPECT_FALSE(ReadCoupon(bad));
    // A failed read gives an empty list here, so only the log tells it from a list that was empty.
    // One wrong element, as in ["a", 1], costs the whole list.
    EXPECT_TRUE(ReadIdList(bad, "list").empty());
  }
  EXPECT_THAT(ReadIdList(R"(["a", "b"])", "list"), testing::ElementsAre("a", "b"));
  // The size is 7 bytes before the filler, 1048576 of filler and 2 after it.
  EXPECT_TRUE(WasLogged("Skipped a malformed list: it has 1048585 bytes, more than the 65536 allowed"));
  EXPECT_TRUE(WasLogged("Skipped a malformed mail list: it is nested more than 32 levels deep"));
}

}  // namespace
}  // namespace lf
