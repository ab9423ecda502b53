/*
 * A click passes the fixed sample text "+9.000" to the banner's manager.
 */
#include "devtools/showcases/WholeRowTest.h"

#include "engine/scene/Registration.h"
#include "gameplay/effects/popups/WholeRowManager.h"

REGISTER_COMPONENT(WholeRowTest, ACTIONS(OnClickShow));

void WholeRowTest::OnClickShow() { WholeRowManager::DoShow("+9.000"); }
