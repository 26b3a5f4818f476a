/*
 * Registers component classes under the names by which scene files refer to them. A component
 * added to the engine's widgets needs its own line here before a scene can name it.
 */
#include "engine/widgets/widget_types.h"

#include "engine/animation/animator.h"
#include "engine/markup/component_types.h"
#include "engine/widgets/button.h"
#include "engine/widgets/drawn_as_one.h"
#include "engine/widgets/fill.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/image.h"
#include "engine/widgets/recycling_list.h"
#include "engine/widgets/stack_layout.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_input.h"
#include "engine/widgets/trigger.h"

namespace pennaro {

void AddWidgetTypes()
{
    ComponentTypes::Add<Animator>("Animator");
    ComponentTypes::Add<Button>("Button");
    ComponentTypes::Add<Text>("Text");
    ComponentTypes::Add<TextInput>("TextInput");
    ComponentTypes::Add<Collider>("Collider");
    // The string is independent of the class name, as with RowLayout below, so renaming a class
    // leaves scenes alone while changing the string does not.
    ComponentTypes::Add<ColumnLayout>("Column");
    ComponentTypes::Add<Grid>("Grid");
    ComponentTypes::Add<RecyclingList>("RecyclingList");
    ComponentTypes::Add<RowLayout>("Row");
    ComponentTypes::Add<ScrollView>("ScrollView");
    ComponentTypes::Add<Trigger>("Trigger");
    ComponentTypes::Add<DrawnAsOne>("DrawnAsOne");
    ComponentTypes::Add<Fill>("Fill");
    ComponentTypes::Add<Image>("Image");
}

} // namespace pennaro
