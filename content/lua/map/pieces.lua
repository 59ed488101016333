-- The things that stand on the trail. Each is made around its own origin.

local Pieces = {}

local starPlaces = { Vec2(-33, -38), Vec2(0, -48), Vec2(33, -38) }
local doorWidth = 64

local function addSprite(parent, name, position, z)
    local sprite = parent:addChild(Sprite.create("map/" .. name .. ".png"), z)
    if position then sprite:setPosition(position) end
    return sprite
end

local function addText(parent, fontType, text, position, maxWidth)
    local label = parent:addChild(TextView.create())
    label:setPosition(position)
    Font.createWithText(label, fontType, text):setMaxWidth(maxWidth)
end

local function makeButton(widget, name, onTap)
    widget:setName(name)
    widget:setTouchable(true)
    DecorateButton(widget)
    widget:onRelease(onTap)
    return widget
end

function Pieces.bob(node, height, seconds)
    local up = ease.sineInOut(act.moveBy(seconds, Vec2(0, height)))
    local down = ease.sineInOut(act.moveBy(seconds, Vec2(0, -height)))
    node:run(act.forever(act.sequence { up, down }))
end

function Pieces.popIn(node, delay)
    node:setScale(0)
    node:run(act.sequence { act.delay(delay), ease.backOut(act.scaleTo(0.3, 1)) })
end

function Pieces.shake(node)
    node:run(act.sequence { act.rotateTo(0.05, -10), act.rotateTo(0.1, 10), act.rotateTo(0.08, -5), act.rotateTo(0.05, 0) })
end

local function wayPointLook(mission, progress)
    if mission <= progress.passed then return progress.stars[mission] >= #starPlaces and "perfect" or "passed" end
    return mission <= progress:playable() and "open" or "locked"
end

function Pieces.wayPoint(mission, progress, onTap)
    local button = ImageView.create("map/wayPoint_" .. wayPointLook(mission, progress) .. ".png")
    addText(button, FacFont.FONT_NUMBER_COORD, tostring(mission), Vec2(0, 3), 66)

    button.stars = {}
    if mission <= progress.passed then
        for i, place in ipairs(starPlaces) do
            local won = i <= progress.stars[mission]
            local star = addSprite(button, won and "star" or "noStar", place)
            if won then button.stars[i] = star end
        end
    elseif mission > progress:playable() and progress.boosters[mission] then
        Pieces.bob(addSprite(button, "present", Vec2(40, 34)), 6, 0.8)
    end
    return makeButton(button, "mission_" .. mission, onTap)
end

-- An upright photo in a tilted pin, whose tip is at the origin. The id "0" is the player.
function Pieces.face(id, tilt)
    local isPlayer = id == "0"
    local face = Node.create()
    local head = face:addChild(Node.create())
    head:setY(56)
    face:setRotation(tilt)

    local clip = head:addChild(ClipNode.create(Sprite.create("map/faceMask.png")))
    clip:setAlphaThreshold(0.5)
    clip:setRotation(-tilt)
    local photo = clip:addChild(Sprite.create(isPlayer and "map/face_player.png" or "graphResources/photoDefault.png"))
    photo:setScale(66 / photo:size().width)
    MapBG.showPhoto(id, photo)
    addSprite(head, isPlayer and "pin_player" or "pin_friend")

    if isPlayer then Pieces.bob(head, 9, 0.7) end
    return face
end

local function addDoor(gate, side)
    local door = addSprite(gate, "gateDoor", Vec2(side * doorWidth, -24), -1)
    door:setFlippedX(side > 0)
    door:setAnchor(Vec2((side + 1) / 2, 0.5))
    return door
end

-- Its foot is 90 points below its origin. With `swinging`, an open gate is seen to open.
function Pieces.gate(region, shut, swinging, onTap)
    local gate = ImageView.create("map/gateArch.png")
    local ajar = 0.25
    for _, side in ipairs { -1, 1 } do
        local door = addDoor(gate, side)
        if swinging then
            door:run(act.sequence { act.delay(0.3), ease.backOut(act.scaleTo(0.6, ajar, 1)) })
        elseif not shut then
            door:setScale(ajar, 1)
        end
    end

    if shut or swinging then gate.lock = addSprite(gate, "gateLock", Vec2(0, -26)) end
    if swinging then
        gate.lock:run(act.together { act.scaleTo(0.4, 1.8), act.fadeOut(0.4) })
    end
    gate:setName("gate_" .. region)
    return shut and makeButton(gate, gate:name(), onTap) or gate
end

function Pieces.sign(text)
    local sign = Node.create()
    addSprite(sign, "sign")
    addText(sign, FacFont.FONT_OUTLINE_GOLD, text, Vec2(0, 2), 206)
    return sign
end

return Pieces
