world_keep_first(pickups.json coins 316)
world_keep_first(totems.json totems 17)
world_set(pickups.json coins 1 position "[-12, -14]")
