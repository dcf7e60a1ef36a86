# Learning jumping now also satisfies the swim-or-fly rung, so the walk skips four rungs at once.
world_set_record(objectives.json objectives 9 trigger skill "\"jumping\"")
world_set_record(objectives.json objectives 9 trigger alternateSkill "\"jumping\"")
# A rung triggered by a zone the walk never enters at that point leaves the ladder stuck.
world_set_record(objectives.json objectives 16 trigger zone 27)
