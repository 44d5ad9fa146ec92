/*
 * Tests the table that pairs layer names with indices 0 to 31, and the bit masks built from it.
 * The tests register over the same names and indices, so each one relies on starting with just the
 * built-in layers.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class LayerMaskTest : public testing_support::EngineTest {
protected:
};

TEST_F(LayerMaskTest, BuiltInLayersAndUnknownNames) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Unit"), -1);
    // Lookups that find nothing do not fail loudly: a name gives -1 and an index gives an empty
    // string, even for 40, which is past the table.
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(5), "UI");
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
}

TEST_F(LayerMaskTest, MasksFromRegisteredNames) {
    ASSERT_TRUE(LayerMask::RegisterLayer("SlotInArea", 8));
    // Index 8 was taken just above, so the next free ones are 9 and 10.
    EXPECT_EQ(LayerMask::AddLayer("Unit"), 9);
    EXPECT_EQ(LayerMask::AddLayer("Board"), 10);
    EXPECT_EQ(LayerMask::AddLayer("Unit"), 9);  // already there: same index

    EXPECT_EQ(LayerMask::GetMask({"SlotInArea", "Board"}), (1 << 8) | (1 << 10));
    EXPECT_EQ(LayerMask::GetMask({"Unit", "NoSuchLayer"}), 1 << 9);
    EXPECT_EQ(LayerMask::GetMask({}), 0);

    LayerMask mask(LayerMask::GetMask({"Unit"}));
    EXPECT_TRUE(mask.Contains(9));
    EXPECT_FALSE(mask.Contains(8));
    // -1 is what NameToLayer gives for an unknown name, so such a result matches no mask.
    EXPECT_FALSE(mask.Contains(-1));
}

TEST_F(LayerMaskTest, LastLayerGivesTheSignBitOfTheMask) {
    ASSERT_TRUE(LayerMask::RegisterLayer("Top", 31));
    // Bit 31 makes the int mask negative, hence the comparison as unsigned.
    EXPECT_EQ(static_cast<unsigned>(LayerMask::GetMask({"Top"})), 1u << 31);
    EXPECT_TRUE(LayerMask(LayerMask::GetMask({"Top"})).Contains(31));
}

TEST_F(LayerMaskTest, ConflictingRegistrationsFailWithAnError) {
    ASSERT_TRUE(LayerMask::RegisterLayer("Unit", 9));
    EXPECT_TRUE(LayerMask::RegisterLayer("Unit", 9));  // same entry again is fine
    struct Case {
        const char* name;
        int index;
    };
    // In order: a name held at another index, an index held by another name, the built-in layer 5,
    // one past the end, below zero, and an empty name.
    for (const Case& c : {Case{"Unit", 10}, Case{"Board", 9}, Case{"Board", 5}, Case{"Board", 32},
                          Case{"Board", -1}, Case{"", 12}}) {
        // Cleared for each case, so the count of one belongs to this call alone.
        LogSink().Clear();
        EXPECT_FALSE(LayerMask::RegisterLayer(c.name, c.index)) << c.name << " at " << c.index;
        EXPECT_EQ(LogSink().Count(LogLevel::Error), 1u) << c.name << " at " << c.index;
    }
    EXPECT_EQ(LayerMask::NameToLayer("Unit"), 9);
    EXPECT_EQ(LayerMask::NameToLayer("Board"), -1);
}

TEST_F(LayerMaskTest, AddLayerFailsWhenEveryUserSlotIsTaken) {
    for (int i = LayerMask::kFirstUserLayer; i < LayerMask::kLayerCount; ++i) {
        std::string name = "L";
        name += std::to_string(i);
        ASSERT_EQ(LayerMask::AddLayer(name), i);
    }
    EXPECT_EQ(LayerMask::AddLayer("OneTooMany"), -1);
    EXPECT_TRUE(LogSink().Contains(LogLevel::Error, "OneTooMany"));
}

}  // namespace
