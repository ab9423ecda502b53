// Templates that stand for other templates. A placeholder resolves one when it creates its member, so that one pattern
// serves every league.
#pragma once

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/scene/Template.h"

struct TemplateAndStoryMapIndex {
    Template objectTemplate;
    int storyMapIndex = 0;  // the league, 0 to 9
};
BOOST_DESCRIBE_STRUCT(TemplateAndStoryMapIndex, (), (objectTemplate, storyMapIndex))

// Each entry holds from its league up to the next entry's.
class SelectTemplateBasedOnStoryMap : public Component {
    COMPONENT(SelectTemplateBasedOnStoryMap, Component)

public:
    Template SelectTemplate(int storyMapIndex) const;
    void Validate() const override;

    std::vector<TemplateAndStoryMapIndex> templates;
};

class SelectRandomTemplate : public Component {
    COMPONENT(SelectRandomTemplate, Component)

public:
    Template SelectTemplate() const;
    void Validate() const override;

    std::vector<Template> templates;
};

// The real template behind `entry` in that league. A selector may lead to further selectors.
Template ResolveTemplate(Template entry, int storyMapIndex);
