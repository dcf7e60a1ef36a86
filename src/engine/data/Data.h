#pragma once
// The engine's data layer in one include: assets by folder and name, references by name, event
// bindings, JSON records and templates.
#include "engine/data/Asset.h"
#include "engine/data/AssetStore.h"
#include "engine/data/Events.h"
#include "engine/data/JsonRecord.h"
#include "engine/data/JsonTemplate.h"
#include "engine/data/Record.h"
#include "engine/data/Refs.h"
