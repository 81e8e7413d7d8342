// The resource script of a sample resource root.
#include "SampleResourceScript.h"

namespace ns_zarn::samples {

// The ambient colour is a darker red than the diffuse one, so surfaces lit only by ambient light
// still show red. The text is a JSON object, ready to be pasted as the value of a material entry.
const char* const RED_MATERIAL = R"({ "diffuse" : { "enabled" : true, "colour" : [ 1, 0, 0, 1 ] },
  "ambient" : { "enabled" : true, "colour" : [ 0.6, 0, 0, 1 ] } })";

// Both arguments are pasted in verbatim, with nothing escaped or checked. Each must already be
// valid JSON member text, or empty, for the whole script to parse. For example, resources "\"a\" :
// {}" and groups "" give "Resource" : {"a" : {}} and an empty "Group" object.
std::string SampleResourceScript(const std::string& resources, const std::string& groups)
{
    return R"({
   "GroupType" : { "model" : 0, "photo" : 1 },
   "ResourceType" : {
      "Resource_manager_script" : 0, "mesh" : 5, "skeleton" : 6, "material" : 7, "texture/png" : 13,
      "photo" : 14, "particle" : 15, "effect" : 16, "character" : 17, "terrain" : 18, "shader" : 19
   },
   "Resource" : {)" +
           resources + R"(},
   "Group" : {)" +
           groups + R"(},
   "ResourceFileSystem" : {
      "permanent" : { "mesh" : "mesh", "skeleton" : "mesh", "material" : "material", "texture/png" : "texture/png",
                      "photo" : "photo", "particle" : "particle", "effect" : "effect", "character" : "character",
                      "terrain" : "terrain", "shader" : "shader" },
      "temp" : { "material" : "temp/material", "photo" : "temp/photo" }
   }
})";
}

} // namespace ns_zarn::samples
