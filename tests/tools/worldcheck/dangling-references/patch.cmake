world_set_record(npcs.json npcs 12 placements 0 zone 99)
world_set_record(npcs.json npcs 13 placements 0 position "[40, 40]")
world_set_record(quests.json quests 7 questItems "[77]")
world_set_record(objectives.json objectives 11 trigger zone 70)
