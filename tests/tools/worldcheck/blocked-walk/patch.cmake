world_set_record(zones.json links falls-steps open "{\"skillLevel\": [\"jumping\", 5]}")
world_set_record(zones.json links heavy-gate open "{\"skillLevel\": [\"strength\", 20]}")
