# Placeholder: the voice and music rules come with the sound pipeline.
add_custom_target(sounds)
