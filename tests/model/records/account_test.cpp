/*
 * Checks account records and their lists: lookups that still yield a record when nothing matches,
 * selection by date and amount, the range of amounts, and the currency symbol in its fixed field.
 * The fixture holds one list, which Add fills with dates in May 2026, while the symbol test works
 * on a single record and its bytes.
 */
#include "model/records/account.h"

#include "support/files.h"

#include <gmock/gmock.h>

using namespace std::string_literals;
using testing::ElementsAre;
using testing::EndsWith;
using testing::FieldsAre;

namespace {

class Accounts : public testing::Test
{
protected:
    Id Add(int day, float amount, Id classId = 1)
    {
        auto record = std::make_unique<CAccount>();
        record->SetDate(CDate(day, 5, 2026));
        record->SetAmount(amount);
        record->SetClassId(classId);
        return records.AddSorted(std::move(record)).GetId();
    }

    CAccountList records;
};

} // namespace

TEST_F(Accounts, ADanglingIdStillHasAName)
{
    CAccountClassList classes;
    const Id id = classes.AddSorted(std::make_unique<CAccountClass>("Spare parts")).GetId();
    EXPECT_EQ(classes.FindByNameOrUnknown("Spare parts").GetId(), id);
    EXPECT_EQ(classes.FindByNameOrUnknown("spare parts").GetId(), 0);
    EXPECT_EQ(classes.FindByIdOrUnknown(5).GetName(), "[unknown account class]");
    EXPECT_EQ(records.FindByIdOrUnknown(5).GetDescription(), "[unknown account]");
}

TEST_F(Accounts, TheFilterIncludesItsLimitsAndHidesNothingFromTheCount)
{
    Add(1, 20.0f);
    const Id first = Add(2, 10.0f);
    Add(3, 9.5f);
    Add(3, 30.5f);
    const Id last = Add(4, 30.0f, 2);
    Add(5, 20.0f);

    // Days 1 and 5 fail on the date although 20 fits the range, and 9.5 and 30.5 fail on the
    // amount. Both ends count as inside, and the class is ignored.
    EXPECT_EQ(records.SelectByRange(CDate(2, 5, 2026), CDate(4, 5, 2026), {10.0f, 30.0f}), 2);
    EXPECT_THAT(records.CollectSelectedIds(), ElementsAre(first, last));
    EXPECT_EQ(records.CountOfClass(1), 5);
}

TEST_F(Accounts, TheAmountRangeNeverEndsBelowZero)
{
    // An empty list returns this pair, with the lower end above the upper one. The upper end
    // starts at 0, so -40 alone still gives 0 there.
    EXPECT_THAT(records.GetAmountRange(), FieldsAre(999999.875f, 0.0f));
    Add(1, -40.0f);
    EXPECT_THAT(records.GetAmountRange(), FieldsAre(-40.0f, 0.0f));
    Add(2, 50.0f);
    EXPECT_THAT(records.GetAmountRange(), FieldsAre(-40.0f, 50.0f));
}

TEST_F(Accounts, TheCurrencySymbolStaysWithinItsField)
{
    CAccount record;
    record.SetCurrencySymbol("dollars");
    EXPECT_EQ(record.GetCurrencySymbol(), "dollar");
    record.SetCurrencySymbol("kr");
    // The symbol is padded with zero bytes: the length written is 7, not the 2 of "kr".
    EXPECT_THAT(Exported(record), EndsWith("\7\0kr\0\0\0\0\0\0\0"s));

    // A file may fill all eight bytes without a closing zero. Reading must stop at the end of the
    // field, and the symbol is kept whole, though the setter cuts at six.
    const std::array unterminated = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};
    const Bytes bytes = StoredRecord<CBaseDate>(Id{1}, 2.0f, std::uint16_t{2}, unterminated, "Chain"s);
    Load(record, bytes);
    EXPECT_EQ(record.GetCurrencySymbol(), "abcdefgh");
    EXPECT_EQ(Stored(record), bytes);
}
