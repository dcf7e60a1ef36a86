file(REMOVE ${WORK}/props.json)
