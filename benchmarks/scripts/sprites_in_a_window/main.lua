-- A thousand moving sprites of one picture in a window, drawn by another engine for comparison with the game's own
-- window frame (ThousandMovingSpritesInAWindowAgainstBareGl): the same picture at the same size on the screen, moved
-- the same way, in a window of the same size, without vsync. Prints the median of 301 frames after 30 to warm up.
--   love benchmarks/scripts/sprites_in_a_window [WIDTH HEIGHT]
local spriteCount, warmUpFrames, timedFrames = 1000, 30, 301

function love.run()
  local width, height = tonumber(arg[2]) or 547, tonumber(arg[3]) or 972
  love.window.setMode(width, height, {vsync = 0, resizable = false})
  -- The game's camera stands 10 units away and sees 60 degrees from bottom to top; the star is 128 pixels at 166 a unit.
  local pixelsPerUnit = height / (2 * 10 * math.tan(math.rad(30)))
  local size = 128 / 166 * pixelsPerUnit
  local picture = love.graphics.newCanvas(math.ceil(size), math.ceil(size))
  love.graphics.setCanvas(picture)
  local s = math.ceil(size) / 128
  local star = {64, 12, 79, 47, 117, 51, 88, 76, 97, 113, 64, 93, 31, 113, 40, 76, 11, 51, 49, 47}
  for i = 1, #star do star[i] = star[i] * s end
  love.graphics.setLineWidth(14 * s)
  love.graphics.setLineJoin("bevel")
  for _, triangle in ipairs(love.math.triangulate(star)) do love.graphics.polygon("fill", triangle) end
  love.graphics.polygon("line", star)
  love.graphics.setCanvas()

  local times, frame = {}, 0
  return function()
    love.event.pump()
    for name in love.event.poll() do
      if name == "quit" then return 0 end
    end
    local start = love.timer.getTime()
    frame = frame + 1
    love.graphics.clear(0, 0, 0, 1)
    love.graphics.setBlendMode("alpha", "premultiplied")
    for i = 0, spriteCount - 1 do
      local x = 2.5 * math.sin(i * 0.37 + frame * 0.02)
      local y = 5.2 * math.cos(i * 0.61 + frame * 0.03)
      love.graphics.draw(picture, width / 2 + (x * pixelsPerUnit) - size / 2,
                         height / 2 - (y * pixelsPerUnit) - size / 2, 0, size / math.ceil(size))
    end
    love.graphics.present()
    if frame > warmUpFrames then times[#times + 1] = love.timer.getTime() - start end
    if #times == timedFrames then
      table.sort(times)
      print(string.format("median frame %.3f ms in %dx%d", times[(timedFrames + 1) / 2] * 1000, width, height))
      return 0
    end
  end
end
