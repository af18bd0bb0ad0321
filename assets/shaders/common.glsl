// Put before every shader. A shader is one file that is compiled twice, with VERTEX and with FRAGMENT defined;
// QUALITY is the quality level, 0 to 2.
// Uniforms whose names begin with "_" come from the material. "// = 1 1 1 1" after one gives its default, and a
// texture that is not set is white. Textures are premultiplied, and so is the colour that a shader gives.
precision highp float;

layout(std140) uniform View {
    mat4 uViewProjection;
    vec3 uEye;
    float uTime;
    vec3 uToSun;
    float uHazeScale;
    vec3 uSun;
    float uCloudCover;
    vec3 uSkyLight;
    vec3 uGroundLight;
    vec3 uZenith;
    vec3 uHorizon;
    vec3 uGround;
    vec3 uGlow;
    vec3 uCloudLit;
    vec3 uCloudShade;
};

// Ground seen at a slant would blur, and anisotropic filtering is too dear, so it takes a finer mipmap.
const float LandSharpening = QUALITY > 0 ? -1.0 : -0.3;

// The clear sky along a unit direction. Below the horizon it keeps the horizon's colour.
vec3 SkyColor(vec3 direction) {
    float low = 1.0 - max(direction.y, 0.0);
    float low2 = low * low, low4 = low2 * low2;
    float toward = max(dot(direction, uToSun) * 0.6 + 0.4, 0.0);
    toward *= toward;
    return mix(uZenith, uHorizon, 0.35 * low2 + 0.65 * low4 * low2) + uGlow * (toward * toward * (0.35 + 0.65 * low4));
}

// The air between the eye and a point: the light that it adds, and in alpha the share that it lets through.
vec4 Haze(vec3 position) {
    vec3 ray = position - uEye;
    float range = length(ray) + 0.001;
    float depth = min(range * uHazeScale, 1.0);
    float amount = depth * (0.55 + depth * (1.35 - 0.9 * depth));
    return vec4(SkyColor(ray / range) * amount, 1.0 - amount);
}

#ifdef VERTEX
#define VARYING out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aTint;

uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec4 uLightPlaces[4];  // w is 1 over the range
uniform vec4 uLightColors[4];

// Sets the vertex's place on the screen and returns its place in the world.
vec3 Place(vec3 local) {
    vec4 world = uModel * vec4(local, 1.0);
    gl_Position = uViewProjection * world;
    return world.xyz;
}

// Puts the vertex just short of the far plane, along a direction from the eye.
void PlaceAtInfinity(vec3 direction) {
    gl_Position = (uViewProjection * vec4(direction, 0.0)).xyww;
    gl_Position.z *= 0.999999;
}

vec3 WorldNormal() { return normalize(uNormalMatrix * aNormal); }

// All the light on a surface but the sun's: sky, ground and lamps.
vec3 SoftLight(vec3 position, vec3 normal) {
    vec3 light = mix(uGroundLight, uSkyLight, normal.y * 0.5 + 0.5);
    for (int i = 0; i < 4; ++i) {
        vec3 ray = uLightPlaces[i].xyz - position;
        float range = length(ray) + 0.001;
        float reach = max(1.0 - range * uLightPlaces[i].w, 0.0);
        light += uLightColors[i].rgb * (reach * reach * max(dot(normal, ray) / range * 0.85 + 0.15, 0.0));
    }
    return light;
}
#else
#define VARYING in
out vec4 oColor;

// What a mirror shows along a unit direction.
vec3 Surroundings(vec3 direction) {
    float low = 1.0 - abs(direction.y);
    low *= low;
    return direction.y > 0.0 ? mix(uZenith, uHorizon, low) : mix(uGround, uHorizon, low * low * low * low);
}

// Paint under the sun. `gloss` (0 to 1) gives the highlight and `mirror` the reflection when seen head-on.
vec3 Shade(vec3 paint, vec3 normal, vec3 toEye, vec3 softLight, float gloss, float mirror) {
    float sunlit = max(dot(normal, uToSun), 0.0);
    float facing = dot(normal, toEye);
    vec3 mirrored = 2.0 * facing * normal - toEye;

    float off = 1.0 - max(dot(mirrored, uToSun), 0.0);
    float highlight = 1.0 / (1.0 + off * (4.0 + 90.0 * gloss * gloss));
    highlight *= highlight * gloss * min(sunlit * 5.0, 1.0);

    float grazing = 1.0 - clamp(facing, 0.0, 1.0);
    grazing *= grazing;
    float reflection = min(mirror + gloss * 0.55 * grazing * grazing, 1.0);
    return mix(paint * (softLight + uSun * (0.8 * sunlit)), Surroundings(mirrored), reflection) + uSun * highlight;
}
#endif
