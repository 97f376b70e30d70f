/*
 * Tests TextureList, a holder of GL texture names. Icon textures created into it appear in table
 * order, mipmapped down to 1×1 with linear filtering and clamped edges. Destroying the list
 * deletes each of its names exactly once, and Create binds the new name and keeps the texel
 * format. Without a GL context, Create throws a CExp, adds no name and writes the message box's
 * text to a log.
 */
#include "images/TextureList.h"

#include <algorithm>
#include <cstdlib>

#include "DeletedTextures.h"
#include "images/BuiltinImages.h"
#include "runtime/SharedTextures.h"
#include "support/GlTest.h"
#include "support/TestFolder.h"
#include "util/Exceptions.h"

using TextureListTest = GlTest;

TEST_F(TextureListTest, IconTexturesHaveTheImageSizesAndMipmapsInTableOrder) {
  TextureList list;
  CreateIconTextures(list);
  ASSERT_EQ(list.Names().size(), size_t(BuiltinImageCount));
  for (int i = 0; i < BuiltinImageCount; ++i) {
    GLuint name = IconTextures[i];
    EXPECT_EQ(name, list.Names()[i]) << i;
    TextureSize size = TextureLevelSize(name, 0);
    EXPECT_EQ(size.width, i == IconEdgeArrow ? 32 : 64) << i;
    EXPECT_EQ(size.height, i == IconEdgeArrow ? 128 : 64) << i;
    // The arrow icon is 32×128, so its chain ends at 1×1 on level 7 (128 halved seven times); the
    // 64×64 icons end on level 6.
    TextureSize smallest = TextureLevelSize(name, i == IconEdgeArrow ? 7 : 6);
    EXPECT_EQ(smallest.width, 1) << i;
    EXPECT_EQ(smallest.height, 1) << i;
    EXPECT_EQ(BoundTextureParameters(), (TextureParameters{GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR, GL_CLAMP, GL_CLAMP}))
        << i;
  }
  EXPECT_EQ(ReadTexture(IconTextures[IconFavorite], 0, GL_RGBA),
            BuiltinImages()[IconFavorite]->pixels);
}

TEST_F(TextureListTest, DestroyingTheListDeletesEachNameOnce) {
  std::vector<GLuint> names;
  {
    TextureList list;
    CreateIconTextures(list);
    names = list.Names();
    // Clearing after creation leaves in the record only the deletions made by the list's
    // destructor, in their order.
    DeletedTextures().clear();
  }
  EXPECT_EQ(DeletedTextures(), names);
  for (GLuint name : names) EXPECT_FALSE(glIsTexture(name));
  // After sorting, std::unique returns end only when no two neighbours are equal, which proves
  // that every name is distinct.
  std::vector<GLuint> distinct = names;
  std::sort(distinct.begin(), distinct.end());
  EXPECT_EQ(std::unique(distinct.begin(), distinct.end()), distinct.end());
}

TEST_F(TextureListTest, CreateReturnsTheBoundNameAndKeepsTheFormat) {
  const uint8_t texels[8] = {10, 20, 30, 40, 50, 60, 70, 80};
  TextureList list;
  GLuint name = list.Create(texels, 4, 2, GL_ALPHA);
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(GLuint(bound), name);
  EXPECT_EQ(list.Names(), std::vector<GLuint>{name});
  EXPECT_EQ(ReadTexture(name, 0, GL_ALPHA), std::vector<uint8_t>(texels, texels + 8));
}

// Without a GL context no texture name can be made.
TEST(TextureListWithoutContextTest, FailsWithTheWarningBoxAndLeavesTheListAlone) {
  // Once a context exists, glGetString returns non-null and the failure this test needs cannot be
  // produced.
  if (glGetString(GL_VERSION)) GTEST_SKIP() << "an earlier test of this process made a GL context";
  TestFolder folder;
  std::string log = folder.File("boxes.log");
  // The box's text goes to this file, so that the last check can read it back.
  setenv("LUMISTO_MESSAGE_BOX_LOG", log.c_str(), 1);
  TextureList list;
  const uint8_t texels[4] = {};
  try {
    list.Create(texels, 1, 1, GL_RGBA);
    FAIL() << "no exception";
  } catch (const CWarningExp&) {
    FAIL() << "a warning instead of a failure";
  } catch (const CExp& e) {
    EXPECT_EQ(e.Message(), "glGenTextures fail");
  }
  unsetenv("LUMISTO_MESSAGE_BOX_LOG");
  EXPECT_TRUE(list.Names().empty());
  EXPECT_NE(ReadFileBytes(log).find("Caught teh exception\tglGenTextures fail"), std::string::npos)
      << ReadFileBytes(log);
}
