// The sea: a disc under the camera with two sets of ripples crossing on it.
uniform sampler2D _Ripples;  // red and green are the slope, blue the height
uniform sampler2D _Shore;    // red is shallowness, green calm (its lack is foam), blue sunlight
uniform vec4 _Deep;
uniform vec4 _Shallow;
uniform vec4 _Layout;  // height, radius, ripple tiles and shore maps per unit

VARYING vec3 vRay;
VARYING vec4 vHaze;

#ifdef VERTEX
void main() {
    vec3 position = vec3(uEye.x, _Layout.x, uEye.z) + aPosition * _Layout.y;
    gl_Position = uViewProjection * vec4(position, 1.0);
    vRay = position - uEye;
    vHaze = Haze(position);
}
#else
void main() {
    vec2 place = vRay.xz + uEye.xz, uv = place * _Layout.z;
    vec3 swell = texture(_Ripples, vec2(uv.x * 0.19 + uv.y * 0.08, uv.y * 0.19 - uv.x * 0.08) + uTime / 200.0, LandSharpening).rgb;
#if QUALITY > 0
    vec3 ripple = texture(_Ripples, uv.yx - uTime * vec2(0.025, 0.01), LandSharpening).grb;
#else
    vec3 ripple = swell * 0.4 + 0.3;
#endif
    vec3 wave = swell + ripple - 1.0;
    vec3 shore = texture(_Shore, place * _Layout.w + 0.5).rgb;

    vec3 ray = normalize(vRay);
    vec3 normal = vec3(wave.x * 0.42, 1.0, wave.y * 0.42);
    float facing = max(-dot(ray, normal), 0.0);
    vec3 mirrored = normalize(ray + 2.0 * facing * normal);
    float grazing = 1.0 - min(facing, 1.0), grazing2 = grazing * grazing;

    vec3 body = mix(_Deep.rgb, _Shallow.rgb, shore.r) * (0.62 + 0.38 * shore.b + 0.3 * wave.z);
    vec3 color = mix(body, mix(uZenith, uHorizon, grazing2), 0.04 + 0.62 * grazing2 * grazing2 * grazing);
    float glint = 1.0 / (1.0 + (1.0 - dot(mirrored, uToSun)) * 150.0);
    color += uSun * (glint * (glint + 0.3) * shore.b);

    float foam = clamp((wave.z * 0.8 + (ripple.x - 0.5) * 0.5 + 0.66 - 1.12 * shore.g) * 3.5, 0.0, 0.9);
    color = mix(color, uSkyLight + uSun * (0.5 * shore.b), foam);
    oColor = vec4(color * vHaze.a + vHaze.rgb, 1.0);
}
#endif
