/*
 * Checks that a string literal sets the name, though a pointer also converts to bool, and that a
 * lone false sets only the flag.
 */
#include <gtest/gtest.h>

#include "game/framework/singleton/ResourceAttribute.h"

using com::zelk::pattern::singleton::ResourceAttribute;

TEST(ResourceAttributeTest, AStringLiteralNamesTheTemplate) {
    const ResourceAttribute named("GameConfig");
    ASSERT_TRUE(named.Name().has_value());
    EXPECT_EQ(*named.Name(), "GameConfig");
    EXPECT_TRUE(named.IsDontDestroyOnLoad());

    const ResourceAttribute flagOnly(false);
    EXPECT_FALSE(flagOnly.Name().has_value());
    EXPECT_FALSE(flagOnly.IsDontDestroyOnLoad());
}
